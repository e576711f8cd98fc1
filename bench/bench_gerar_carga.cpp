// "Gerar arquivo" in the program's window with 50,000 products from erp-sim (MGV6): the time
// from the click to the end of the run, and the window's longest stall meanwhile, seen by a
// 5 ms timer on the UI thread (the gap between two of its ticks). Then `mvf carga` of the same
// products from the same banco.db, for comparison, when the program is found beside this build.
//
//   bench_gerar_carga [products]
#include "app/Aplicacao.h"
#include "app/PaginasPrincipais.h"
#include "app/Trabalhadores.h"
#include "app/pages/PaginaConfBal.h"
#include "data/T_dmDados.h"
#include "data/Tutil.h"
#include "support/ErpSimProcesso.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

int main(int argc, char** argv) {
    const int produtos = argc > 1 ? std::atoi(argv[1]) : 50000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path home = fs::temp_directory_path() / ("mvf-bench-gerar-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "cargas");
    ::setenv("MARIVELTA_HOME", home.c_str(), 1);
    {
        std::ofstream(home / "balanca.ini")
            << "[CONFIG]\r\nIDMODELO=5\r\nDIRETORIO_TXT=" << (home / "cargas").string() << "\r\nCAMPO=0\r\n";
        mvf::test::ErpSimProcesso erp(MVF_ERP_SIM, home / "cert", produtos);
        mvf::Aplicacao aplicacao(home);
        aplicacao.Dados().erpConfig().baseUrl = erp.url();
        aplicacao.Dados().erpConfig().caFile = erp.ca().string();
        std::string erro;
        bool aceito = false;
        mvf::Tutil::comUsuario([&](mvf::TUsuarioLogado& sessao) {
            aceito = aplicacao.Dados().RetornaUsuario("demo", "demo", sessao, erro);
        });
        if (!aceito) {
            std::fprintf(stderr, "login: %s\n", erro.c_str());
            return 1;
        }
        aplicacao.Iniciar();
        aplicacao.Workers().AguardarTodos();

        QElapsedTimer passo;
        qint64 maiorParada = 0;
        QTimer tique;
        tique.setInterval(5);
        QObject::connect(&tique, &QTimer::timeout,
                         [&] { maiorParada = std::max(maiorParada, passo.restart()); });
        QPushButton* botao = aplicacao.Paginas()._abaConfBal->_btn2;
        passo.start();
        tique.start();
        const auto inicio = Relogio::now();
        botao->click();
        // The click returns when the run is on a worker, or when it is done where it ran inline.
        maiorParada = std::max(maiorParada, passo.restart());
        while (!botao->isEnabled() || aplicacao.Workers().EmExecucao() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
        tique.stop();
        std::printf("Gerar arquivo, %d produtos (MGV6): %.2f s; maior parada da janela: %lld ms\n", produtos,
                    segundos, static_cast<long long>(maiorParada));
        aplicacao.Encerrar();
    }
    const fs::path mvf =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "cli" / "mvf";
    if (fs::exists(mvf)) {
        fs::create_directories(home / "cli");
        const std::string comando = mvf.string() + " carga --modelo modToledoMGV6 --dir " +
                                    (home / "cli").string() + " --banco " + (home / "banco.db").string() +
                                    " > /dev/null 2>&1";
        const auto inicio = Relogio::now();
        const int rc = std::system(comando.c_str());
        std::printf("mvf carga dos mesmos produtos: %.2f s (saída %d)\n",
                    std::chrono::duration<double>(Relogio::now() - inicio).count(), rc);
        bool iguais = true;
        for (const auto& arquivo : fs::directory_iterator(home / "cargas")) {
            std::ifstream a(arquivo.path(), std::ios::binary),
                b(home / "cli" / arquivo.path().filename(), std::ios::binary);
            std::string x((std::istreambuf_iterator<char>(a)), {}),
                y((std::istreambuf_iterator<char>(b)), {});
            iguais = iguais && x == y;
        }
        std::printf("arquivos iguais aos do mvf carga: %s\n", iguais ? "sim" : "NÃO");
    }
    fs::remove_all(home);
    return 0;
}
