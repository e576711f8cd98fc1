#pragma once

// The one way tests and benchmarks start other programs (mvf, erp-sim, scale-sim): no shell
// unless asked for, extra environment variables given as data, bounded waits for a helper's first
// line. Header-only so the benchmarks can use it too (POSIX only).

#ifndef _WIN32

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mvf::test {

using Ambiente = std::vector<std::pair<std::string, std::string>>;

namespace detalhe {

// The argument and environment arrays execve takes, built before fork: between fork and exec the
// child of a threaded test may only make async-signal-safe calls.
class LinhaExec {
public:
    LinhaExec(const std::vector<std::string>& argumentos, const Ambiente& ambiente)
        : argumentos_(argumentos) {
        for (char** e = environ; *e; ++e) {
            const std::string entrada = *e;
            bool trocada = false;
            for (const auto& par : ambiente)
                trocada = trocada || entrada.rfind(par.first + "=", 0) == 0;
            if (!trocada)
                ambiente_.push_back(entrada);
        }
        for (const auto& [nome, valor] : ambiente)
            ambiente_.push_back(nome + "=" + valor);
        for (auto& a : argumentos_)
            argv_.push_back(a.data());
        argv_.push_back(nullptr);
        for (auto& e : ambiente_)
            envp_.push_back(e.data());
        envp_.push_back(nullptr);
    }

    [[noreturn]] void executar() const {
        ::execve(argv_[0], argv_.data(), envp_.data());
        ::_exit(127);
    }

private:
    std::vector<std::string> argumentos_;
    std::vector<std::string> ambiente_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

inline std::string lerTudo(std::FILE* arquivo) {
    std::string texto;
    std::rewind(arquivo);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, arquivo)) > 0;)
        texto.append(buffer, n);
    return texto;
}

} // namespace detalhe

struct ResultadoPrograma {
    int codigo = -1; // the exit code; -1 when the program did not end normally
    std::string saida;
    std::string erros; // empty when joined into saida
};

// Runs a program to its end. Its outputs go to unnamed temporary files, so a program that writes
// much on both cannot block on a full pipe.
inline ResultadoPrograma executarPrograma(const std::vector<std::string>& argumentos,
                                          const Ambiente& ambiente = {}, bool juntarErros = false) {
    using Arquivo = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    Arquivo saida(std::tmpfile(), &std::fclose);
    Arquivo erros(std::tmpfile(), &std::fclose);
    if (!saida || !erros)
        throw std::runtime_error("tmpfile");
    const detalhe::LinhaExec linha(argumentos, ambiente);
    std::fflush(nullptr); // nothing buffered here is written twice by the child
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        ::dup2(::fileno(saida.get()), STDOUT_FILENO);
        ::dup2(::fileno(juntarErros ? saida.get() : erros.get()), STDERR_FILENO);
        linha.executar();
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ResultadoPrograma r;
    r.codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.saida = detalhe::lerTudo(saida.get());
    r.erros = detalhe::lerTudo(erros.get());
    return r;
}

// Runs a command line through /bin/sh, for tests that build their command as text.
inline ResultadoPrograma executarComando(const std::string& linha, const Ambiente& ambiente = {},
                                         bool juntarErros = false) {
    return executarPrograma({"/bin/sh", "-c", linha}, ambiente, juntarErros);
}

// A helper program (a simulator) running beside a test: its first output line (an address, a
// port) is read, and the program is stopped when the object goes away.
class ProcessoFilho {
public:
    explicit ProcessoFilho(const std::vector<std::string>& argumentos, int sinalParada = SIGTERM,
                           std::chrono::milliseconds espera = std::chrono::seconds(60))
        : sinalParada_(sinalParada) {
        const detalhe::LinhaExec linha(argumentos, {});
        int canal[2];
        if (::pipe(canal) != 0)
            throw std::runtime_error("pipe");
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ < 0) {
            ::close(canal[0]);
            ::close(canal[1]);
            throw std::runtime_error("fork");
        }
        if (pid_ == 0) {
            ::dup2(canal[1], STDOUT_FILENO);
            ::close(canal[0]);
            ::close(canal[1]);
            linha.executar();
        }
        ::close(canal[1]);
        const auto limite = std::chrono::steady_clock::now() + espera;
        pollfd p{canal[0], POLLIN, 0};
        char c;
        for (;;) {
            const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            if (resta.count() <= 0 || ::poll(&p, 1, static_cast<int>(resta.count())) <= 0 ||
                ::read(canal[0], &c, 1) != 1 || c == '\n')
                break;
            primeiraLinha_ += c;
        }
        ::close(canal[0]);
        if (!primeiraLinha_.empty() && primeiraLinha_.back() == '\r')
            primeiraLinha_.pop_back();
        if (primeiraLinha_.empty()) {
            parar();
            throw std::runtime_error(argumentos[0] + " não respondeu");
        }
    }
    ~ProcessoFilho() { parar(); }
    ProcessoFilho(const ProcessoFilho&) = delete;
    ProcessoFilho& operator=(const ProcessoFilho&) = delete;

    const std::string& PrimeiraLinha() const { return primeiraLinha_; }

    void parar() {
        if (pid_ > 0) {
            ::kill(pid_, sinalParada_);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int sinalParada_;
    std::string primeiraLinha_;
};

} // namespace mvf::test

#endif
