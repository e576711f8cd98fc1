// erp-sim: the ERP API over HTTPS on loopback, with a demo company (user "demo", password
// "demo") and scripted failures for tests.
#include "Certificados.h"
#include "ServidorErp.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Printed for a bad flag, a missing value or a value stoi rejects, always followed by exit code 2.
void uso() {
    std::cerr << "uso: erp-sim [--port N] [--host ENDERECO] [--cert-dir PASTA] [--produtos N]\n"
                 "  --port 0 escolhe uma porta livre; a primeira linha impressa é \"PORTA <n>\".\n"
                 "  Os clientes devem confiar em PASTA/ca.pem (MARIVELTA_ERP_CA).\n";
}

// Non-null only while listen_after_bind runs, so a signal arriving before or after does nothing.
httplib::SSLServer* servidorAtivo = nullptr;

// Stopping makes listen_after_bind return, so main leaves normally with code 0.
void parar(int) {
    if (servidorAtivo)
        servidorAtivo->stop();
}

} // namespace

int main(int argc, char** argv) {
    int porta = 8443;
    int produtos = 300;
    std::string host = "127.0.0.1";
    std::string pasta = "erp-sim-cert";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Consumes the next argument by advancing i. A flag given as the last argument prints
        // usage and exits with 2.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                uso();
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            // "--porta" is accepted as a second spelling of "--port".
            if (a == "--port" || a == "--porta")
                porta = std::stoi(valor());
            else if (a == "--host")
                host = valor();
            else if (a == "--cert-dir")
                pasta = valor();
            else if (a == "--produtos")
                produtos = std::stoi(valor());
            else {
                uso();
                return 2;
            }
        } catch (const std::exception&) {
            uso();
            return 2;
        }
    }
    try {
        // Any exception from preparing the certificates reaches the outer catch and gives exit
        // code 1.
        auto arquivos = erpsim::prepararCertificados(pasta);
        httplib::SSLServer servidor(arquivos.cert.c_str(), arquivos.chave.c_str());
        if (!servidor.is_valid()) {
            std::cerr << "erp-sim: certificado inválido em " << pasta << "\n";
            return 1;
        }
        // Headers and body go out in separate writes; with Nagle on, the body waited for the
        // client's delayed acknowledgement, some 40 ms on every answer.
        servidor.set_tcp_nodelay(true);
        erpsim::ServidorErp erp(produtos);
        erp.registrar(servidor);
        // With port 0 the library picks a free port and returns it. A failed fixed bind is folded
        // into -1, so one check below covers both paths.
        if (porta == 0) {
            porta = servidor.bind_to_any_port(host);
        } else if (!servidor.bind_to_port(host, porta)) {
            porta = -1;
        }
        if (porta <= 0) {
            std::cerr << "erp-sim: não foi possível abrir a porta em " << host << "\n";
            return 1;
        }
        // Printed as the first line, as the usage text promises, so a parent can read the chosen
        // port from the pipe.
        std::printf("PORTA %d\n", porta);
        std::printf("erp-sim: https://%s:%d/api/mobilidade (CA: %s)\n", host.c_str(), porta,
                    arquivos.ca.string().c_str());
        // Flushed before listening blocks; otherwise a pipe-buffered stdout would hold the port
        // line back from the reader.
        std::fflush(stdout);
        // The pointer is set before the handlers are installed, so a handler that runs always
        // finds the server.
        servidorAtivo = &servidor;
        std::signal(SIGTERM, parar);
        std::signal(SIGINT, parar);
        // Blocks until stop() is called from a signal.
        servidor.listen_after_bind();
        servidorAtivo = nullptr;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
