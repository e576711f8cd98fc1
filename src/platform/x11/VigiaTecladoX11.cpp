#include "platform/VigiaTeclado.h"
#include "platform/x11/ConexaoX11.h"

#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

#include <initializer_list>
#include <poll.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace mvf {

namespace {

// Sees the keys of every client through the RECORD extension: nothing is grabbed, so F4 still
// reaches the focused program. RECORD needs two connections: one to steer the recording context
// and one that carries the recorded data.
class VigiaTecladoX11 final : public VigiaTeclado {
public:
    ~VigiaTecladoX11() override { Parar(); }

    bool Iniciar(AoTeclar aoTeclar, std::string& erro) override {
        Parar();
        controle_ = x11::AbrirConexao(erro);
        if (!controle_)
            return false;
        dados_ = x11::AbrirConexao(erro);
        if (!dados_)
            return false;
        int maior = 0, menor = 0;
        if (!XRecordQueryVersion(controle_.get(), &maior, &menor)) {
            erro = "o servidor X não oferece a extensão RECORD";
            return false;
        }
        teclasF4_ = teclas({XK_F4});
        teclasAlt_ = teclas({XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R});

        XRecordRange* faixa = XRecordAllocRange();
        if (!faixa) {
            erro = "sem memória para a extensão RECORD";
            return false;
        }
        faixa->device_events.first = KeyPress;
        faixa->device_events.last = KeyRelease;
        XRecordClientSpec clientes = XRecordAllClients;
        contexto_ = XRecordCreateContext(controle_.get(), 0, &clientes, 1, &faixa, 1);
        XFree(faixa);
        if (!contexto_) {
            erro = "o servidor X recusou o contexto de gravação de teclas";
            return false;
        }
        XSync(controle_.get(), False);
        aoTeclar_ = std::move(aoTeclar);
        if (!XRecordEnableContextAsync(dados_.get(), contexto_, &VigiaTecladoX11::recebido,
                                       reinterpret_cast<XPointer>(this))) {
            erro = "o servidor X recusou a gravação de teclas";
            liberarContexto();
            return false;
        }
        if (::pipe(parar_) != 0) {
            erro = "não foi possível criar o aviso de parada";
            XRecordDisableContext(controle_.get(), contexto_);
            liberarContexto();
            return false;
        }
        // From here on only the thread touches the data connection.
        fio_ = std::thread([this] { laco(); });
        return true;
    }

    void Parar() override {
        if (fio_.joinable()) {
            const char c = 0;
            (void)!::write(parar_[1], &c, 1);
            fio_.join();
        }
        for (int& fd : parar_) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
        if (contexto_ && controle_) {
            XRecordDisableContext(controle_.get(), contexto_);
            XSync(controle_.get(), False);
        }
        liberarContexto();
        dados_.reset();
        controle_.reset();
        altPressionadas_.clear();
    }

private:
    std::set<KeyCode> teclas(std::initializer_list<KeySym> simbolos) {
        std::set<KeyCode> s;
        for (KeySym ks : simbolos)
            if (KeyCode kc = XKeysymToKeycode(controle_.get(), ks); kc != 0)
                s.insert(kc);
        return s;
    }

    void liberarContexto() {
        if (contexto_ && controle_)
            XRecordFreeContext(controle_.get(), contexto_);
        contexto_ = 0;
    }

    void laco() {
        Display* d = dados_.get();
        pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {parar_[0], POLLIN, 0}};
        for (;;) {
            XRecordProcessReplies(d);
            if (::poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents)
                return;
            if (fds[0].revents & (POLLERR | POLLHUP))
                return;
        }
    }

    static void recebido(XPointer eu, XRecordInterceptData* dados) {
        auto* vigia = reinterpret_cast<VigiaTecladoX11*>(eu);
        if (dados->category == XRecordFromServer && dados->data_len * 4 >= 2)
            vigia->tecla(dados->data[0] & 0x7F, dados->data[1]);
        XRecordFreeData(dados);
    }

    // Alt's state is tracked from its own keys: recorded device events carry no modifier state.
    void tecla(int tipo, KeyCode kc) {
        const bool abaixo = tipo == KeyPress;
        if (teclasAlt_.count(kc)) {
            if (abaixo)
                altPressionadas_.insert(kc);
            else
                altPressionadas_.erase(kc);
            return;
        }
        if (!teclasF4_.count(kc))
            return;
        const bool alt = !altPressionadas_.empty();
        EventoTecla e;
        e.teclaVirtual = kTeclaF4;
        e.mensagem = abaixo ? (alt ? kMensagemTeclaSistema : kMensagemTeclaPressionada)
                            : (alt ? kMensagemTeclaSistemaSolta : kMensagemTeclaSolta);
        aoTeclar_(e);
    }

    x11::ConexaoX11 controle_;
    x11::ConexaoX11 dados_;
    XRecordContext contexto_ = 0;
    AoTeclar aoTeclar_;
    std::set<KeyCode> teclasF4_;
    std::set<KeyCode> teclasAlt_;
    std::set<KeyCode> altPressionadas_;
    int parar_[2] = {-1, -1};
    std::thread fio_;
};

} // namespace

std::unique_ptr<VigiaTeclado> CriarVigiaTeclado() {
    return std::make_unique<VigiaTecladoX11>();
}

} // namespace mvf
