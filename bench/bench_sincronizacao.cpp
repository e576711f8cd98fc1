// Full catalogue synchronisation from erp-sim over HTTPS on loopback: 50,000 products, then
// a products-only fetch of a ~50 MB answer. For every phase it prints how long the phase took
// and the longest wait of a UI-like thread on the shared connection meanwhile (scheduling
// delays of a busy machine included), plus the longest time one part of the bulk load kept
// the connection locked. Then the products run taken apart: fetch, JSON parse, storing, and
// the city script on an empty database.
#include "core/DateTimeText.h"
#include "data/CatalogoErp.h"
#include "data/ErpClient.h"
#include "data/JsonLeitura.h"
#include "data/ListaJson.h"
#include "data/T_dmDados.h"
#include "data/TransacaoLote.h"
#include "data/Tutil.h"
#include "support/ErpSimProcesso.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double segundos(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Processor time of the calling thread: on a shared machine it shows the work itself, apart
// from the waits for a processor.
double cpuDaThread() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
#else
    return 0;
#endif
}

struct Pasta {
    std::filesystem::path caminho;
    explicit Pasta(const char* nome) : caminho(std::filesystem::temp_directory_path() / nome) {
        std::filesystem::remove_all(caminho);
        std::filesystem::create_directories(caminho);
    }
    ~Pasta() { std::filesystem::remove_all(caminho); }
};

// The phases as the status text names them (entered on the synchronising thread, whose
// processor time each phase records); the UI-like thread charges each wait to the phase under
// way when it began.
class Fases {
public:
    void entrar(const std::string& nome) {
        std::lock_guard<std::mutex> g(m_);
        const auto agora = Clock::now();
        const double cpu = cpuDaThread();
        if (!fases_.empty()) {
            fases_.back().duracao = agora - inicio_;
            fases_.back().cpu = cpu - cpuInicio_;
        }
        inicio_ = agora;
        cpuInicio_ = cpu;
        fases_.push_back({nome, {}, 0, 0});
        atual_ = fases_.size() - 1;
    }
    void status(const std::string& texto) {
        // "Produtos - 3 de 120" is progress within "Produtos..."
        std::string nome = texto.substr(0, texto.find(" - "));
        if (nome.size() > 3 && nome.compare(nome.size() - 3, 3, "...") == 0)
            nome.resize(nome.size() - 3);
        {
            std::lock_guard<std::mutex> g(m_);
            if (!fases_.empty() && fases_.back().nome == nome)
                return;
        }
        entrar(nome);
    }
    std::size_t atual() const { return atual_; }
    void espera(std::size_t fase, long long us) {
        std::lock_guard<std::mutex> g(m_);
        if (fase < fases_.size())
            fases_[fase].maiorEsperaUs = std::max(fases_[fase].maiorEsperaUs, us);
    }
    double imprimir() {
        std::lock_guard<std::mutex> g(m_);
        if (!fases_.empty()) {
            fases_.back().duracao = Clock::now() - inicio_;
            fases_.back().cpu = cpuDaThread() - cpuInicio_;
        }
        double pior = 0;
        for (const auto& f : fases_) {
            std::printf("    %-22s %7.3f s (CPU %6.3f s)   espera máxima da UI %7.1f ms\n", f.nome.c_str(),
                        segundos(f.duracao), f.cpu, f.maiorEsperaUs / 1000.0);
            pior = std::max(pior, f.maiorEsperaUs / 1000.0);
        }
        return pior;
    }

private:
    struct Fase {
        std::string nome;
        Clock::duration duracao;
        long long maiorEsperaUs;
        double cpu;
    };
    std::mutex m_;
    std::vector<Fase> fases_;
    std::atomic<std::size_t> atual_{0};
    Clock::time_point inicio_;
    double cpuInicio_ = 0;
};

double rodar(mvf::T_dmDados& dm, mvf::TUsuarioLogado& sessao, bool completa, double& esperaMaximaMs) {
    Fases fases;
    fases.entrar("início");
    std::atomic<bool> fim{false};
    std::thread ui([&] {
        while (!fim) {
            const std::size_t fase = fases.atual();
            auto t0 = Clock::now();
            dm.ConfiguracaoInicial();
            fases.espera(fase,
                         std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    mvf::StatusDados status;
    status.setTexto = [&](const std::string& texto) { fases.status(texto); };
    mvf::TransacaoLote::zerarMaiorRetencao();
    auto t0 = Clock::now();
    if (completa) {
        dm.SincronizaDados(sessao, status);
        fases.entrar("Conclusão");
        dm.ConcluirSincronizacao();
        dm.CarregarUsuarioLogado(sessao); // as the finishing step does
    } else {
        std::string erro;
        fases.entrar("Produtos");
        if (!dm.GetDados("Produtos", sessao, status, erro))
            std::fprintf(stderr, "falhou: %s\n", erro.c_str());
    }
    double tempo = segundos(Clock::now() - t0);
    fim = true;
    ui.join();
    esperaMaximaMs = fases.imprimir();
    std::printf(
        "    (maior tempo com o banco travado por uma parte da carga: %.1f ms; %lld commits em %.3f s)\n",
        mvf::TransacaoLote::maiorRetencao().count() / 1000.0, mvf::TransacaoLote::commits(),
        mvf::TransacaoLote::tempoEmCommits().count() / 1e6);
    return tempo;
}

// Where the time of the products run goes: the answer, checking and counting its list, building
// its elements one by one, and the rest (reading the elements, binding, storing), of which the
// commits are measured apart.
void decompor(mvf::T_dmDados& dm, mvf::TUsuarioLogado& sessao, const std::filesystem::path& pasta) {
    std::string erro;
    if (!dm.RetornaUsuario("demo", "demo", sessao, erro))
        std::fprintf(stderr, "login: %s\n", erro.c_str());
    auto t0 = Clock::now();
    mvf::ErpResposta resposta =
        mvf::ErpClient(dm.erpConfig())
            .post("RetornaTodosProdutos", mvf::CatalogoErp::CorpoComum(sessao), sessao.Token);
    const double busca = segundos(Clock::now() - t0);
    t0 = Clock::now();
    mvf::ListaJson lista(resposta.body);
    const double verificacao = segundos(Clock::now() - t0);
    t0 = Clock::now();
    std::size_t membros = 0;
    lista.percorrer([&](const nlohmann::json& e, std::size_t) { membros += e.size(); });
    const double montagem = segundos(Clock::now() - t0);
    mvf::StatusDados status;
    mvf::TransacaoLote::zerarMaiorRetencao();
    t0 = Clock::now();
    if (!dm.GetDados("Produtos", sessao, status, erro))
        std::fprintf(stderr, "produtos: %s\n", erro.c_str());
    const double total = segundos(Clock::now() - t0);
    const double commits = mvf::TransacaoLote::tempoEmCommits().count() / 1e6;
    std::printf("  produtos (%zu, %.1f MB), medidos à parte: busca %.3f s, verificação e contagem do JSON "
                "%.3f s, montagem dos elementos %.3f s\n",
                lista.size(), resposta.body.size() / 1e6, busca, verificacao, montagem);
    std::printf("  a mesma operação inteira: %.3f s, dos quais leitura, gravação e commits %.3f s "
                "(commits %.3f s)\n",
                total, total - busca - verificacao - montagem, commits);

    mvf::T_dmDados vazio(pasta);
    vazio.ConectarBanco();
    t0 = Clock::now();
    vazio.ExecutarScriptCidades();
    std::printf("  script das cidades num banco vazio: %.3f s\n", segundos(Clock::now() - t0));
}

void aquecer(mvf::T_dmDados& dm, const mvf::TUsuarioLogado& sessao) {
    const auto t0 = Clock::now();
    mvf::ErpClient(dm.erpConfig())
        .post("RetornaTodosProdutos", mvf::CatalogoErp::CorpoComum(sessao), sessao.Token);
    std::printf("(erp-sim montou e mandou a resposta dos produtos em %.3f s, fora das medidas)\n",
                segundos(Clock::now() - t0));
}

} // namespace

int main() {
    Pasta pasta("mvf-bench-sincronizacao");
    Pasta outra("mvf-bench-sincronizacao-vazio");
    mvf::test::ErpSimProcesso sim(MVF_ERP_SIM, pasta.caminho / "cert", 50000);
    mvf::T_dmDados dm(pasta.caminho);
    dm.ConectarBanco();
    dm.erpConfig().baseUrl = sim.url();
    dm.erpConfig().caFile = sim.ca().string();
    mvf::TUsuarioLogado sessao;
    dm.CarregarUsuarioLogado(sessao);
    std::string erro;
    if (!dm.RetornaUsuario("demo", "demo", sessao, erro)) {
        std::fprintf(stderr, "login: %s\n", erro.c_str());
        return 1;
    }

    // erp-sim builds its answer on the first request; that is the stand-in's time, not ours.
    aquecer(dm, sessao);

    double espera = 0;
    std::printf("sincronização completa, 50.000 produtos + cidades:\n");
    double completa = rodar(dm, sessao, true, espera);
    std::printf("  total %.2f s (espera máxima da UI: %.1f ms)\n", completa, espera);
    std::printf("segunda sincronização (upsert de 50.000 produtos):\n");
    double repetida = rodar(dm, sessao, true, espera);
    std::printf("  total %.2f s (espera máxima da UI: %.1f ms)\n", repetida, espera);
    std::printf("onde vai o tempo:\n");
    decompor(dm, sessao, outra.caminho);

    mvf::ErpConfig controle;
    controle.baseUrl = sim.raiz();
    controle.caFile = sim.ca().string();
    mvf::ErpClient(controle).post("_controle/produtos?quantidade=150000", "{}", "");
    dm.RetornaUsuario("demo", "demo", sessao, erro);
    aquecer(dm, sessao);
    std::printf("produtos, resposta de ~50 MB (150.000 produtos):\n");
    double grande = rodar(dm, sessao, false, espera);
    std::printf("  total %.2f s (espera máxima da UI: %.1f ms)\n", grande, espera);
    return 0;
}
