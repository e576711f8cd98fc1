#include "platform/ExecutorTeclas.h"
#include "platform/windows/TextoLargo.h"

#include <windows.h>

namespace mvf {

namespace {

class ExecutorTeclasWindows final : public ExecutorTeclas {
public:
    explicit ExecutorTeclasWindows(std::unique_ptr<LayoutTeclado> layout) : layout_(std::move(layout)) {}

    const LayoutTeclado& Layout() const override { return *layout_; }

    bool Executar(const std::vector<AcaoTecla>& plano, std::string& erro) override {
        for (const AcaoTecla& acao : plano) {
            if (acao.tipo == AcaoTecla::Tipo::Pausa) {
                Sleep(static_cast<DWORD>(acao.pausaMs));
                continue;
            }
            // One record per call, as the keys must arrive one by one.
            INPUT entrada{};
            entrada.type = INPUT_KEYBOARD;
            entrada.ki.wVk = acao.teclaVirtual;
            entrada.ki.wScan = acao.codigoVarredura;
            entrada.ki.dwFlags = acao.tipo == AcaoTecla::Tipo::Soltar ? KEYEVENTF_KEYUP : 0;
            if (SendInput(1, &entrada, sizeof entrada) != 1) {
                erro = MensagemDoSistema(GetLastError());
                return false;
            }
        }
        return true;
    }

private:
    std::unique_ptr<LayoutTeclado> layout_;
};

} // namespace

std::unique_ptr<ExecutorTeclas> CriarExecutorTeclas(std::string&) {
    return std::make_unique<ExecutorTeclasWindows>(LayoutDoSistema());
}

} // namespace mvf
