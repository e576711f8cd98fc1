#pragma once

// A child program for end-to-end tests and benchmarks (POSIX only): started with extra
// environment, its standard output read line by line with a bounded wait, stopped with the object.
// Header-only so the benchmarks can use it too.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mvf::test {

class ProcessoFilho {
public:
    ProcessoFilho(std::vector<std::string> args,
                  std::vector<std::pair<std::string, std::string>> ambiente = {}) {
        int saida[2];
        if (::pipe(saida) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0)
            throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::dup2(saida[1], STDOUT_FILENO);
            ::close(saida[0]);
            ::close(saida[1]);
            for (auto& [nome, valor] : ambiente)
                ::setenv(nome.c_str(), valor.c_str(), 1);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(saida[1]);
        saida_ = saida[0];
    }
    ~ProcessoFilho() {
        parar(SIGKILL);
        if (saida_ >= 0)
            ::close(saida_);
    }
    ProcessoFilho(const ProcessoFilho&) = delete;
    ProcessoFilho& operator=(const ProcessoFilho&) = delete;

    // The next line of output (without its end, LF or CR LF), or "" once `espera` has passed or output ended.
    std::string linha(std::chrono::milliseconds espera = std::chrono::seconds(20)) {
        const auto fim = std::chrono::steady_clock::now() + espera;
        for (;;) {
            if (auto n = pendente_.find('\n'); n != std::string::npos) {
                std::string l = pendente_.substr(0, n);
                pendente_.erase(0, n + 1);
                if (!l.empty() && l.back() == '\r') // Windows programs under Wine end lines with CR LF
                    l.pop_back();
                return l;
            }
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
            if (resta.count() <= 0)
                return "";
            pollfd p{saida_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(resta.count())) <= 0)
                return "";
            char buffer[512];
            const ssize_t n = ::read(saida_, buffer, sizeof buffer);
            if (n <= 0)
                return "";
            pendente_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // The first line that starts with `prefixo`, skipping others; "" when none came in time.
    std::string esperarLinha(const std::string& prefixo,
                             std::chrono::milliseconds espera = std::chrono::seconds(20)) {
        const auto fim = std::chrono::steady_clock::now() + espera;
        while (std::chrono::steady_clock::now() < fim) {
            std::string l = linha(std::chrono::duration_cast<std::chrono::milliseconds>(
                fim - std::chrono::steady_clock::now()));
            if (l.rfind(prefixo, 0) == 0)
                return l;
            if (l.empty() && !vivo())
                return "";
        }
        return "";
    }

    bool vivo() {
        if (pid_ <= 0)
            return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            codigo_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
            return false;
        }
        return true;
    }

    // Waits (bounded) for the program to end by itself; its exit code, or -1 if it is still running.
    int esperarFim(std::chrono::milliseconds espera) {
        const auto fim = std::chrono::steady_clock::now() + espera;
        while (vivo() && std::chrono::steady_clock::now() < fim)
            ::usleep(10000);
        return pid_ > 0 ? -1 : codigo_;
    }

    // Sends the signal and waits for the end (SIGKILL after 10 s); the exit code.
    int parar(int sinal = SIGTERM) {
        if (pid_ > 0) {
            ::kill(pid_, sinal);
            const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (vivo() && std::chrono::steady_clock::now() < fim)
                ::usleep(10000);
            if (pid_ > 0) {
                ::kill(pid_, SIGKILL);
                int status = 0;
                ::waitpid(pid_, &status, 0);
                codigo_ = 128 + SIGKILL;
                pid_ = -1;
            }
        }
        return codigo_;
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int saida_ = -1;
    int codigo_ = -1;
    std::string pendente_;
};

} // namespace mvf::test
