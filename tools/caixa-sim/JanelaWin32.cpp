/*
 * Win32 form of RodarJanela: it registers a window class, creates a top-level window holding one
 * single-line edit control, gives the field the focus and calls `pronto`, then runs the message
 * loop. Enter key-downs aimed at the field are taken in the loop before dispatch: the field's
 * UTF-16 text is converted to UTF-8, passed to aoReceberLinha, and the field is cleared. The
 * window procedure only turns WM_DESTROY into the quit message that ends the loop.
 */
#include "Janela.h"

#include <windows.h>

namespace caixa {

namespace {

// Two passes: the first call only measures the UTF-8 length and the second fills a string of that
// size. Empty input returns at once.
std::string utf8(const std::wstring& texto) {
    if (texto.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string r(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), r.data(), n, nullptr,
                        nullptr);
    return r;
}

// Same two-pass conversion in the other direction, from UTF-8 to UTF-16.
std::wstring largo(const std::string& texto) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring r(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), r.data(), n);
    return r;
}

LRESULT CALLBACK procedimento(HWND janela, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(janela, msg, wParam, lParam);
}

} // namespace

int RodarJanela(const std::string& titulo, const std::function<void(const std::string&)>& aoReceberLinha,
                const std::function<void()>& pronto) {
    HINSTANCE instancia = GetModuleHandleW(nullptr);
    WNDCLASSW classe{};
    classe.lpfnWndProc = procedimento;
    classe.hInstance = instancia;
    classe.lpszClassName = L"CaixaSim";
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&classe);
    HWND janela = CreateWindowExW(0, L"CaixaSim", largo(titulo).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                  0, 380, 90, nullptr, nullptr, instancia, nullptr);
    // The edit control is a child of the main window, placed 10 px in from its corner.
    HWND campo = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10,
                                 340, 24, janela, nullptr, instancia, nullptr);
    // Returns the exit code 1 if either window could not be created.
    if (!janela || !campo)
        return 1;
    ShowWindow(janela, SW_SHOW);
    // Brings the window to the foreground and puts the focus in the field before announcing
    // readiness, so keys sent after `pronto` land in the field.
    SetForegroundWindow(janela);
    SetFocus(campo);
    pronto();
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on error, so the loop ends on either.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Enter in the field ends a line: the edit control of one line has no use for it.
        if (msg.hwnd == campo && msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
            // At most 255 characters are read. The count returned excludes the terminator, so the
            // wstring holds exactly the text.
            wchar_t texto[256];
            const int n = GetWindowTextW(campo, texto, 256);
            aoReceberLinha(utf8(std::wstring(texto, static_cast<std::size_t>(n))));
            SetWindowTextW(campo, L"");
            // Skipping dispatch means the edit control never sees this Enter.
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace caixa
