// The "Imprimir Etiqueta" page over 5,000 active products: how long the product list takes to
// load, a search by description, and adding rows to the print list. Runs offscreen.
#include "app/etiquetas/ControleEtiquetas.h"
#include "app/etiquetas/JanelasEtiqueta.h"
#include "app/pages/PaginaImprimirEtiqueta.h"
#include "data/Query.h"
#include "data/T_dmDados.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

// Implements every JanelasEtiqueta hook as a no-op, so the controller never opens a window during
// the timings.
class SemJanelas : public mvf::JanelasEtiqueta {
public:
    void AbrirDesigner(const std::filesystem::path&) override {}
    void AbrirDemonstracao(const std::filesystem::path&) override {}
    void AbrirPrevia(const std::filesystem::path&, const std::vector<mvf::ItemImpressao>&) override {}
    void RemoverCampos(std::int64_t) override {}
    void LimparCampos() override {}
};

// Wall time of f in milliseconds, measured with the steady clock.
template <typename F> double ms(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The process id in the folder name keeps concurrent runs apart.
    const auto pasta = std::filesystem::temp_directory_path() /
                       ("mvf-bench-imprimir-etiqueta-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(pasta);
    constexpr int kProdutos = 5000;
    {
        mvf::T_dmDados dados(pasta);
        dados.ConectarBanco();
        auto q = dados.getInstanciaQuery();
        // All 5000 inserts go in one SQL string inside a single BEGIN/COMMIT, executed once.
        // Descriptions are "PRODUTO <0..99999> <i>" from seed 7, barcodes are "789" followed by i,
        // and every product is active ('S').
        std::string sql = "BEGIN;";
        std::mt19937 gerador(7);
        for (int i = 1; i <= kProdutos; ++i)
            sql +=
                "INSERT INTO PRODUTO(ID, DESCRICAO, COD_BARRA, ATIVO, UNIDADE, VALOR, VALOR_REAL) VALUES(" +
                std::to_string(i) + ", 'PRODUTO " + std::to_string(gerador() % 100000) + " " +
                std::to_string(i) + "', '789" + std::to_string(i) + "', 'S', 'UN', 9.9, 0);";
        q->setSQL(sql + "COMMIT;");
        q->execSQL();

        SemJanelas janelas;
        mvf::ControleEtiquetas controle(dados, janelas);
        mvf::PaginaImprimirEtiqueta pagina;
        pagina.setControle(&controle);
        pagina.resize(1200, 700);
        pagina.show();
        // Processing events here lets the page finish showing before anything is timed.
        app.processEvents();

        const double listar = ms([&] { pagina.ListarProdutos(); });
        // A second call shows the cost of listing again compared with the first.
        const double listarDeNovo = ms([&] { pagina.ListarProdutos(); });
        // Sets the completer's prefix to "123" and processes events inside the timing, so the
        // filtering of the popup is counted.
        const double buscar = ms([&] {
            pagina._lokNomeProduto->completer()->setCompletionPrefix("123");
            pagina._lokNomeProduto->completer()->complete();
            app.processEvents();
        });
        // Looks up the last code, 5000, through the code field's exit handler.
        const double porCodigo = ms([&] {
            pagina._edtCodigoProduto->setText(QString::number(kProdutos));
            pagina._edtCodigoProdutoExit();
        });
        constexpr int kLinhas = 500;
        // Adds 500 rows, codes 1 to 500, each with quantity 2. The per-row figure printed later is
        // this total divided by 500.
        const double inserir = ms([&] {
            for (int i = 1; i <= kLinhas; ++i) {
                pagina._edtCodigoProduto->setText(QString::number(i));
                pagina._edtCodigoProdutoExit();
                pagina._edtQuantidade->setText("2");
                pagina._btnInserirClick();
            }
            app.processEvents();
        });
        std::printf("produtos ativos: %d\n", kProdutos);
        std::printf("ListarProdutos (primeira vez): %.1f ms\n", listar);
        std::printf("ListarProdutos (de novo): %.1f ms\n", listarDeNovo);
        std::printf("busca por descrição (\"123\"): %.1f ms\n", buscar);
        std::printf("produto pelo código: %.2f ms\n", porCodigo);
        std::printf("inserir %d linhas na lista: %.1f ms (%.2f ms por linha)\n", kLinhas, inserir,
                    inserir / kLinhas);
    }
    // The folder is removed only after the block ends, so the database, controller and page are
    // destroyed before their files are deleted.
    std::filesystem::remove_all(pasta);
    return 0;
}
