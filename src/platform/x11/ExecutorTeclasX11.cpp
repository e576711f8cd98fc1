#include "platform/ExecutorTeclas.h"
#include "platform/x11/LayoutX11.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace mvf {

namespace {

class ExecutorTeclasX11 final : public ExecutorTeclas {
public:
    explicit ExecutorTeclasX11(x11::ConexaoX11 conexao)
        : conexao_(std::move(conexao)), layout_(conexao_.get()) {}

    const LayoutTeclado& Layout() const override { return layout_; }

    bool Executar(const std::vector<AcaoTecla>& plano, std::string& erro) override {
        Display* d = conexao_.get();
        for (const AcaoTecla& acao : plano) {
            if (acao.tipo == AcaoTecla::Tipo::Pausa) {
                std::this_thread::sleep_for(std::chrono::milliseconds(acao.pausaMs));
                continue;
            }
            const Bool abaixo = acao.tipo == AcaoTecla::Tipo::Pressionar ? True : False;
            if (!XTestFakeKeyEvent(d, acao.teclaVirtual, abaixo, CurrentTime)) {
                erro = "o servidor X recusou uma tecla";
                return false;
            }
            // Each key reaches the server before the pause that follows it.
            XFlush(d);
        }
        XSync(d, False);
        return true;
    }

private:
    x11::ConexaoX11 conexao_;
    x11::LayoutX11 layout_;
};

} // namespace

std::unique_ptr<ExecutorTeclas> CriarExecutorTeclas(std::string& erro) {
    auto conexao = x11::AbrirConexao(erro);
    if (!conexao)
        return nullptr;
    int evento = 0, erroBase = 0, maior = 0, menor = 0;
    if (!XTestQueryExtension(conexao.get(), &evento, &erroBase, &maior, &menor)) {
        erro = "o servidor X não oferece a extensão XTest";
        return nullptr;
    }
    return std::make_unique<ExecutorTeclasX11>(std::move(conexao));
}

} // namespace mvf
