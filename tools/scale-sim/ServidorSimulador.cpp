/*
 * Serves the simulated scale over TCP or a pseudo-terminal. Both servers loop on a 10 ms poll
 * until parar is set and pass received bytes to a Sessao. For models with a request string, each
 * request found triggers one answer; for models that transmit on their own, a frame goes out every
 * intervaloMs. Each answer takes the next step of a Roteiro built from the configuration, formats
 * it with RespostaDoModelo and writes it, whole or in two halves. Over TCP all clients share one
 * Roteiro, so the steps advance across clients.
 */
#include "ServidorSimulador.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mvf::sim {

namespace {

using Relogio = std::chrono::steady_clock;

void dormir(int ms) {
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Writes every byte, continuing after partial writes. On EAGAIN or EINTR it waits up to one second
// for the descriptor to become writable. It returns false on a timeout, an error or a write of
// zero bytes. MSG_NOSIGNAL stops a closed socket peer from raising SIGPIPE.
bool escreverTudo(int fd, const std::string& bytes, bool socket) {
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        ssize_t n = socket ? ::send(fd, bytes.data() + feito, bytes.size() - feito, MSG_NOSIGNAL)
                           : ::write(fd, bytes.data() + feito, bytes.size() - feito);
        if (n > 0) {
            feito += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// One peer of the simulated scale: collects what the program sends and answers each request.
class Sessao {
public:
    // Holds references to the configuration and the script, so both must outlive the session. The
    // request string is computed once here.
    Sessao(const Configuracao& c, Roteiro& r, int fd, bool socket)
        : fConfig(c), fRoteiro(r), fFd(fd), fSocket(socket) {
        fPedido = PedidoDoModelo(c.modelo);
    }

    bool TransmiteSozinho() const { return fPedido.empty(); }

    // New bytes from the program; false when the peer went away.
    bool Recebidos(const std::string& bytes) {
        // Models that transmit on their own ignore incoming bytes.
        if (TransmiteSozinho())
            return true;
        fEntrada += bytes;
        std::size_t achado;
        // Each occurrence of the request produces one answer and drops everything up to its end,
        // so "PxxP" sent to balMagna gets two answers.
        while ((achado = fEntrada.find(fPedido)) != std::string::npos) {
            fEntrada.erase(0, achado + fPedido.size());
            if (!Responder())
                return false;
        }
        // Once 4096 bytes pile up without a request, only the last 64 are kept. That is enough for
        // a request split across reads to still match.
        if (fEntrada.size() > 4096)
            fEntrada.erase(0, fEntrada.size() - 64);
        return true;
    }

    bool Responder() {
        // Every call uses up one step, even when the answer is empty, and the delay applies to
        // silence as well.
        const Passo& passo = fRoteiro.Proximo();
        const std::string bytes = RespostaDoModelo(fConfig.modelo, passo, fConfig.decimal);
        dormir(fConfig.atrasoMs);
        if (bytes.empty())
            return true;
        if (!passo.partido || bytes.size() < 2)
            return escreverTudo(fFd, bytes, fSocket);
        // A split answer goes out as two writes with a pause between them: a 7-byte frame is sent
        // as 3 bytes and then 4.
        const std::size_t meio = bytes.size() / 2;
        if (!escreverTudo(fFd, bytes.substr(0, meio), fSocket))
            return false;
        dormir(fConfig.pausaPartidoMs);
        return escreverTudo(fFd, bytes.substr(meio), fSocket);
    }

private:
    const Configuracao& fConfig;
    Roteiro& fRoteiro;
    int fFd;
    bool fSocket;
    std::string fPedido;
    std::string fEntrada;
};

} // namespace

int ServirTcp(const Configuracao& config, const std::string& host, int porta,
              void (*pronto)(const std::string&), std::atomic<bool>& parar) {
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    dica.ai_flags = AI_PASSIVE;
    addrinfo* lista = nullptr;
    // Only the first resolved address is used. Port 0 lets the system choose a free port.
    if (::getaddrinfo(host.c_str(), std::to_string(porta).c_str(), &dica, &lista) != 0 || !lista) {
        std::cerr << "scale-sim: endereço inválido: " << host << "\n";
        return 1;
    }
    int servidor = ::socket(lista->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int um = 1;
    ::setsockopt(servidor, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    if (servidor < 0 || ::bind(servidor, lista->ai_addr, lista->ai_addrlen) != 0 ||
        ::listen(servidor, 8) != 0) {
        std::cerr << "scale-sim: não foi possível escutar em " << host << ":" << porta << ": "
                  << std::strerror(errno) << "\n";
        ::freeaddrinfo(lista);
        return 1;
    }
    ::freeaddrinfo(lista);
    sockaddr_storage endereco{};
    socklen_t tamanho = sizeof endereco;
    ::getsockname(servidor, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    // Reads back the bound port, so a request for port 0 reports the port that was actually
    // chosen.
    const int portaReal = endereco.ss_family == AF_INET6
                              ? ntohs(reinterpret_cast<sockaddr_in6*>(&endereco)->sin6_port)
                              : ntohs(reinterpret_cast<sockaddr_in*>(&endereco)->sin_port);
    pronto("TCP:" + host + ":" + std::to_string(portaReal));

    Roteiro roteiro(config.passos);
    struct Cliente {
        int fd;
        Sessao sessao;
        Relogio::time_point proximoEnvio;
    };
    // Client i in this vector matches entry i + 1 of the poll set, because entry 0 is the
    // listening socket.
    std::vector<std::unique_ptr<Cliente>> clientes;
    while (!parar) {
        // The poll set is rebuilt each round. The 10 ms timeout limits how late parar is noticed
        // and how late a timed frame goes out.
        std::vector<pollfd> fds{{servidor, POLLIN, 0}};
        for (auto& c : clientes)
            fds.push_back({c->fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 10);
        if (fds[0].revents & POLLIN) {
            int fd = ::accept4(servidor, nullptr, nullptr, SOCK_CLOEXEC);
            // TCP_NODELAY keeps small frames, and each half of a split answer, from being held
            // back by the socket.
            if (fd >= 0) {
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
                clientes.push_back(std::make_unique<Cliente>(
                    Cliente{fd, Sessao(config, roteiro, fd, true), Relogio::now()}));
            }
        }
        std::vector<int> fechar;
        for (std::size_t i = 0; i < clientes.size(); ++i) {
            Cliente& c = *clientes[i];
            bool vivo = true;
            // A client accepted in this round was not polled yet: it has no entry in fds.
            const bool consultado = i + 1 < fds.size();
            if (consultado && (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[1024];
                ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                // A recv of zero (the peer closed) or an error marks the client for closing, and
                // so does a failed answer.
                vivo = n > 0 && c.sessao.Recebidos(std::string(buffer, static_cast<std::size_t>(n)));
            }
            if (vivo && c.sessao.TransmiteSozinho() && Relogio::now() >= c.proximoEnvio) {
                vivo = c.sessao.Responder();
                // The next frame is timed from after this answer, so the delay and write time add
                // to the interval.
                c.proximoEnvio = Relogio::now() + std::chrono::milliseconds(config.intervaloMs);
            }
            if (!vivo)
                fechar.push_back(static_cast<int>(i));
        }
        // Erasing from the highest index down keeps the remaining indices in fechar valid.
        for (auto it = fechar.rbegin(); it != fechar.rend(); ++it) {
            ::close(clientes[static_cast<std::size_t>(*it)]->fd);
            clientes.erase(clientes.begin() + *it);
        }
    }
    for (auto& c : clientes)
        ::close(c->fd);
    ::close(servidor);
    return 0;
}

int ServirPty(const Configuracao& config, void (*pronto)(const std::string&), std::atomic<bool>& parar) {
    // Creates the pseudo-terminal. The slave path passed to pronto is what the program opens as
    // its serial port.
    int mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mestre < 0 || ::grantpt(mestre) != 0 || ::unlockpt(mestre) != 0) {
        std::cerr << "scale-sim: não foi possível criar o pseudo-terminal: " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::string caminho = ::ptsname(mestre);
    // Holding the serial side open keeps its raw settings between the program's readings, and
    // shows how much of what we sent is still unread.
    int escravo = ::open(caminho.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode on the slave makes bytes pass through unchanged, with no line editing or CR
    // translation.
    termios t{};
    ::tcgetattr(escravo, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(escravo, TCSANOW, &t);
    ::fcntl(mestre, F_SETFL, ::fcntl(mestre, F_GETFL) | O_NONBLOCK);
    pronto(caminho);

    Roteiro roteiro(config.passos);
    // A single session. A failed write is not fatal here; the loop just goes on.
    Sessao sessao(config, roteiro, mestre, false);
    auto proximoEnvio = Relogio::now();
    while (!parar) {
        pollfd p{mestre, POLLIN, 0};
        ::poll(&p, 1, 10);
        if (p.revents & POLLIN) {
            char buffer[1024];
            ssize_t n = ::read(mestre, buffer, sizeof buffer);
            if (n > 0)
                sessao.Recebidos(std::string(buffer, static_cast<std::size_t>(n)));
        }
        if (sessao.TransmiteSozinho() && Relogio::now() >= proximoEnvio) {
            // Only a fresh frame when the last one was read, so a reading never sees old weights.
            int naoLidos = 0;
            ::ioctl(escravo, FIONREAD, &naoLidos);
            if (naoLidos == 0)
                sessao.Responder();
            // The interval restarts even when the frame was skipped, so the next try comes one
            // full interval later.
            proximoEnvio = Relogio::now() + std::chrono::milliseconds(config.intervaloMs);
        }
    }
    ::close(escravo);
    ::close(mestre);
    return 0;
}

} // namespace mvf::sim
