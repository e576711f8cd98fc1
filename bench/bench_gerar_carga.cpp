// "Gerar arquivo" in the program's window with 50,000 products from erp-sim (MGV6): the time
// from the click to the end of the run, and the window's longest stall meanwhile as another
// program sees it. Then the same products' ERP fetch and `mvf carga` from the same banco.db,
// for comparison.
//
//   bench_gerar_carga [products] [--banco-vazio]
//
// The stall is probed from a separate process (this program with --sonda), the way a window
// manager pings a window to tell whether it still answers: the probe writes a byte to a socket
// whose other end is watched by the window's thread, which echoes it back from its event loop;
// the probe waits for the echo and writes again 2 ms later. The echo comes only when the
// window's thread is back in its event loop, so the longest round trip is the longest time the
// window did not answer. A 200 ms block of the window's thread before the click checks that
// the probe sees what it should.
#include "app/Aplicacao.h"
#include "app/PaginasPrincipais.h"
#include "app/T_frmFerramentasMv.h"
#include "app/Trabalhadores.h"
#include "app/pages/PaginaConfBal.h"
#include "data/StatusDados.h"
#include "data/T_dmDados.h"
#include "data/Tutil.h"
#include "support/ErpSimProcesso.h"
#include "support/ProcessoFilho.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

namespace {

volatile std::sig_atomic_t pararSonda = 0;

std::int64_t agoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Relogio::now().time_since_epoch()).count();
}

// The probe: pings the window through `canal` until SIGTERM, one "sent answered" pair of
// steady-clock times in nanoseconds a line in `arquivo`. A ping still unanswered at the end is
// written with the time of the end.
int sonda(int canal, const char* arquivo) {
    struct sigaction acao {};
    acao.sa_handler = [](int) { pararSonda = 1; };
    sigaction(SIGTERM, &acao, nullptr); // no SA_RESTART: poll() returns at once
    std::FILE* saida = std::fopen(arquivo, "w");
    if (!saida) {
        std::printf("sem arquivo\n");
        return 1;
    }
    std::printf("pronto\n");
    std::fflush(stdout);
    while (!pararSonda) {
        const char ping = 'p';
        const std::int64_t enviado = agoraNs();
        if (::write(canal, &ping, 1) != 1)
            break;
        bool respondido = false;
        while (!respondido && !pararSonda) {
            pollfd p{canal, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char eco;
                respondido = ::read(canal, &eco, 1) == 1;
                if (!respondido)
                    pararSonda = 1;
            }
        }
        std::fprintf(saida, "%lld %lld\n", static_cast<long long>(enviado),
                     static_cast<long long>(agoraNs()));
        if (!pararSonda)
            ::usleep(2000);
    }
    std::fclose(saida);
    return 0;
}

std::int64_t cpuDaThreadNs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The time this thread has waited on the scheduler's run queue, where Linux tells it.
std::int64_t esperaNaFilaNs() {
    std::ifstream in("/proc/thread-self/schedstat");
    long long executando = 0;
    long long naFila = 0;
    in >> executando >> naFila;
    return naFila;
}

struct Ping {
    std::int64_t enviado;
    std::int64_t respondido;
};

std::vector<Ping> lerPings(const fs::path& arquivo) {
    std::vector<Ping> pings;
    std::ifstream in(arquivo);
    for (Ping p; in >> p.enviado >> p.respondido;)
        pings.push_back(p);
    return pings;
}

// The longest time the window did not answer within [inicio, fim]: the longest round trip of a
// ping that overlaps the interval, in ms.
double maiorParadaMs(const std::vector<Ping>& pings, std::int64_t inicio, std::int64_t fim,
                     int* quantos = nullptr) {
    std::int64_t maior = 0;
    int n = 0;
    for (const Ping& p : pings)
        if (p.respondido >= inicio && p.enviado <= fim) {
            maior = std::max(maior, p.respondido - p.enviado);
            ++n;
        }
    if (quantos)
        *quantos = n;
    return static_cast<double>(maior) / 1e6;
}

// Runs the window's event loop until `feito` holds, checking every 10 ms.
template <typename F> void rodarAte(F feito) {
    QEventLoop loop;
    QTimer verificar;
    QObject::connect(&verificar, &QTimer::timeout, [&] {
        if (feito())
            loop.quit();
    });
    verificar.start(10);
    loop.exec();
}

void rodarPor(std::chrono::milliseconds tempo) {
    const auto fim = Relogio::now() + tempo;
    rodarAte([&] { return Relogio::now() >= fim; });
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--sonda")
        return sonda(std::atoi(argv[2]), argv[3]);
    // --banco-vazio: the click finds no stored catalogue, so its fetch fills the database.
    bool semCatalogo = false;
    std::vector<std::string> posicionais;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--banco-vazio")
            semCatalogo = true;
        else
            posicionais.emplace_back(argv[i]);
    }
    const int produtos = !posicionais.empty() ? std::atoi(posicionais[0].c_str()) : 50000;
    const std::string estePrograma = fs::read_symlink("/proc/self/exe").string();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path home = fs::temp_directory_path() / ("mvf-bench-gerar-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "cargas");
    ::setenv("MARIVELTA_HOME", home.c_str(), 1);
    double segundosGerar = 0;
    double segundosBusca = 0;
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
        // A shop's catalogue is already stored when it clicks: the run's fetch then updates rows
        // like the comparison fetch below does. Filling an empty database is timed on its own.
        if (!semCatalogo) {
            mvf::StatusDados status;
            const auto inicioCarga = Relogio::now();
            bool buscou = false;
            mvf::Tutil::comUsuario([&](mvf::TUsuarioLogado& sessao) {
                buscou = aplicacao.Dados().GetDados("Produtos", sessao, status, erro);
            });
            if (!buscou) {
                std::fprintf(stderr, "busca: %s\n", erro.c_str());
                return 1;
            }
            std::printf("primeira busca, banco vazio: %.2f s\n",
                        std::chrono::duration<double>(Relogio::now() - inicioCarga).count());
        }
        aplicacao.Iniciar();
        aplicacao.Workers().AguardarTodos();
        aplicacao.Janela().show();
        aplicacao.Janela()._btnNavBar1Group3Click(); // the load page, its progress bar on screen
        rodarPor(std::chrono::milliseconds(500));

        // The window's end of the socket echoes on the window's thread; the probe inherits the other.
        int canais[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, canais) != 0) {
            std::perror("socketpair");
            return 1;
        }
        QSocketNotifier eco(canais[0], QSocketNotifier::Read);
        // Each echo's time, the window thread's CPU time and its wait for a processor then: a
        // stall the thread spent working shows as CPU time, one spent waiting for a processor
        // (the machine busy) as run-queue time; what is left it spent blocked.
        struct Eco {
            std::int64_t quando;
            std::int64_t cpu;
            std::int64_t naFila;
        };
        std::vector<Eco> ecos;
        ecos.reserve(100000);
        QObject::connect(&eco, &QSocketNotifier::activated, [&] {
            ecos.push_back({agoraNs(), cpuDaThreadNs(), esperaNaFilaNs()});
            char bytes[64];
            const ssize_t n = ::read(canais[0], bytes, sizeof bytes);
            if (n > 0 && ::write(canais[0], bytes, static_cast<std::size_t>(n)) != n)
                std::perror("eco");
        });
        const fs::path arquivoPings = home / "pings.txt";
        mvf::test::ProcessoFilho processoSonda(
            {estePrograma, "--sonda", std::to_string(canais[1]), arquivoPings.string()});
        ::close(canais[1]);
        if (processoSonda.PrimeiraLinha() != "pronto") {
            std::fprintf(stderr, "sonda: %s\n", processoSonda.PrimeiraLinha().c_str());
            return 1;
        }
        rodarPor(std::chrono::milliseconds(300));
        const std::int64_t inicioCalibracao = agoraNs();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        rodarPor(std::chrono::milliseconds(300));
        const std::int64_t fimCalibracao = agoraNs();

        QPushButton* botao = aplicacao.Paginas()._abaConfBal->_btn2;
        const std::int64_t inicio = agoraNs();
        botao->click();
        rodarAte([&] { return botao->isEnabled() && aplicacao.Workers().EmExecucao() == 0; });
        const std::int64_t fim = agoraNs();
        segundosGerar = static_cast<double>(fim - inicio) / 1e9;
        rodarPor(std::chrono::milliseconds(300));
        processoSonda.parar();
        ::close(canais[0]);

        const auto pings = lerPings(arquivoPings);
        int pingsNaGeracao = 0;
        const double calibracao = maiorParadaMs(pings, inicioCalibracao, fimCalibracao);
        const double parada = maiorParadaMs(pings, inicio, fim, &pingsNaGeracao);
        std::printf("Gerar arquivo, %d produtos (MGV6): %.2f s\n", produtos, segundosGerar);
        std::printf(
            "maior parada da janela vista de fora: %.1f ms (%d pings respondidos durante a geração)\n",
            parada, pingsNaGeracao);
        // Where the longest ones fell, to tell the run's steps apart.
        std::vector<Ping> naGeracao;
        for (const Ping& p : pings)
            if (p.respondido >= inicio && p.enviado <= fim)
                naGeracao.push_back(p);
        std::sort(naGeracao.begin(), naGeracao.end(), [](const Ping& a, const Ping& b) {
            return a.respondido - a.enviado > b.respondido - b.enviado;
        });
        std::printf("as maiores:");
        for (std::size_t i = 0; i < naGeracao.size() && i < 5; ++i)
            std::printf(" %.1f ms aos %.2f s;",
                        static_cast<double>(naGeracao[i].respondido - naGeracao[i].enviado) / 1e6,
                        static_cast<double>(naGeracao[i].enviado - inicio) / 1e9);
        std::printf("\n");
        if (!naGeracao.empty()) {
            // The echoes just before and at the end of the longest stall.
            const Ping& maior = naGeracao.front();
            const Eco* antes = nullptr;
            const Eco* depois = nullptr;
            for (const Eco& e : ecos) {
                if (e.quando <= maior.enviado)
                    antes = &e;
                else if (!depois && e.quando <= maior.respondido)
                    depois = &e;
            }
            if (antes && depois)
                std::printf(
                    "nessa maior parada a thread da janela trabalhou %.1f ms e esperou por um processador "
                    "%.1f ms\n",
                    static_cast<double>(depois->cpu - antes->cpu) / 1e6,
                    static_cast<double>(depois->naFila - antes->naFila) / 1e6);
        }
        std::printf("verificação da sonda: um bloqueio de 200 ms da janela foi visto como %.1f ms\n",
                    calibracao);

        // The fetch the run starts with, on its own: the same call with the same session.
        mvf::StatusDados status;
        const auto inicioBusca = Relogio::now();
        bool buscou = false;
        mvf::Tutil::comUsuario([&](mvf::TUsuarioLogado& sessao) {
            buscou = aplicacao.Dados().GetDados("Produtos", sessao, status, erro);
        });
        segundosBusca = std::chrono::duration<double>(Relogio::now() - inicioBusca).count();
        if (!buscou)
            std::fprintf(stderr, "busca: %s\n", erro.c_str());
        aplicacao.Encerrar();
    }
    const fs::path mvf = fs::path(estePrograma).parent_path().parent_path() / "src" / "cli" / "mvf";
    if (fs::exists(mvf)) {
        fs::create_directories(home / "cli");
        const auto inicio = Relogio::now();
        const auto r =
            mvf::test::executarPrograma({mvf.string(), "carga", "--modelo", "modToledoMGV6", "--dir",
                                         (home / "cli").string(), "--banco", (home / "banco.db").string()});
        const double segundosCarga = std::chrono::duration<double>(Relogio::now() - inicio).count();
        std::printf("busca no ERP: %.2f s; mvf carga dos mesmos produtos: %.2f s (saída %d); soma %.2f s; "
                    "Gerar arquivo / soma: %.2fx\n",
                    segundosBusca, segundosCarga, r.codigo, segundosBusca + segundosCarga,
                    segundosGerar / (segundosBusca + segundosCarga));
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
