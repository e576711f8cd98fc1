#include "platform/ProcessoPrimeiroPlano.h"
#include "platform/windows/TextoLargo.h"

#include <windows.h>

#include <psapi.h>

namespace mvf {

namespace {

struct FecharProcesso {
    HANDLE h;
    ~FecharProcesso() {
        if (h)
            CloseHandle(h);
    }
};

class ProcessoPrimeiroPlanoWindows final : public ProcessoPrimeiroPlano {
public:
    std::string Nome() override {
        HWND janela = GetForegroundWindow();
        if (!janela)
            return "";
        DWORD pid = 0;
        GetWindowThreadProcessId(janela, &pid);
        if (!pid)
            return "";
        FecharProcesso processo{OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid)};
        if (!processo.h)
            return "";
        wchar_t caminho[MAX_PATH * 2];
        const DWORD n = GetModuleFileNameExW(processo.h, nullptr, caminho, MAX_PATH * 2);
        if (n == 0)
            return "";
        std::wstring texto(caminho, n);
        const auto barra = texto.find_last_of(L"\\/");
        return deTextoLargo(barra == std::wstring::npos ? texto : texto.substr(barra + 1));
    }
};

} // namespace

std::unique_ptr<ProcessoPrimeiroPlano> CriarProcessoPrimeiroPlano() {
    return std::make_unique<ProcessoPrimeiroPlanoWindows>();
}

std::string NomeProprioNoSistema() {
    return "";
}

} // namespace mvf
