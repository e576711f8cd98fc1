// Every scale model against scale-sim over a real port, in two parts.
//
// 1. What each model reads: for every model, weights and states sent by the simulator and the
//    value read, beside what the model's protocol prescribes for that answer. A reading that
//    differs is marked ✗ (and the program ends with 1); a value that differs from the weight
//    sent because the protocol says so is marked * with the reason below the line.
// 2. Time from LePeso to its result on loopback, without the pauses the protocol prescribes:
//    what the program itself adds to a reading. Target: under 5 ms per reading. Every model is
//    read over TCP with the port kept open (Trentin over a pseudo-terminal: it reads only from
//    serial ports), then a few over a pseudo-terminal and with the port opened for each reading;
//    the last line names the worst overhead of all. Líder and Libratek send no request: their
//    time is mostly the wait for the scale's next frame, shown again with a faster scale.
//
//   bench_scale [readings]     (scale-sim is looked up beside this build: tools/scale-sim/scale-sim)
#include "RespostasModelo.h"
#include "core/Locale.h"
#include "scale/ConversaoPeso.h"
#include "scale/Relogio.h"
#include "scale/TBalanca.h"
#include "scale/TBalancaModelo.h"
#include "support/ProcessoFilho.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using M = mvf::TBalancaModelo;

// The machine's clock, counting the time spent in prescribed pauses.
class RelogioMedido : public mvf::Relogio {
public:
    std::int64_t AgoraMs() override { return mvf::RelogioReal().AgoraMs(); }
    void Dormir(int ms) override {
        const auto inicio = std::chrono::steady_clock::now();
        mvf::RelogioReal().Dormir(ms);
        pausas += std::chrono::steady_clock::now() - inicio;
    }
    std::chrono::system_clock::time_point Hora() override { return std::chrono::system_clock::now(); }
    std::chrono::steady_clock::duration pausas{};
};

struct Simulador {
    std::unique_ptr<mvf::test::ProcessoFilho> processo;
    std::string porta;
};

// scale-sim as a scale of the model answering the steps; empty porta if it did not start.
Simulador iniciar(const std::string& sim, M m, const std::string& sequencia, bool pty,
                  int intervaloMs = 100) {
    std::vector<std::string> args{sim,       "--modelo",    mvf::NomeModelo(m),         "--sequencia",
                                  sequencia, "--intervalo", std::to_string(intervaloMs)};
    if (pty) {
        args.push_back("--pty");
    } else {
        args.push_back("--tcp");
        args.push_back("127.0.0.1:0");
    }
    Simulador s;
    try {
        s.processo = std::make_unique<mvf::test::ProcessoFilho>(args);
        s.porta = s.processo->PrimeiraLinha();
    } catch (const std::exception&) {
        s.porta.clear();
    }
    return s;
}

void prepararModelo(mvf::TBalanca& balanca, M m, const std::string& porta) {
    balanca.setModelo(m);
    if (mvf::sim::LeComPosicoes(m)) {
        balanca.setPosIni(mvf::sim::PosIniSimulador);
        balanca.setPosFim(mvf::sim::PosFimSimulador);
    }
    balanca.setPorta(porta);
}

bool mesmoValor(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

std::string numero(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    std::string s = buffer;
    std::replace(s.begin(), s.end(), '.', mvf::Locale::current().decimalSeparator);
    return s;
}

// Part 1: one line per model; returns the number of readings that differ from the prescribed.
int conferirLeituras(const std::string& sim) {
    struct Coluna {
        const char* passo;
        const char* rotulo;
    };
    const Coluna colunas[] = {{"0.005", "0,005"},       {"1.25", "1,25"},
                              {"12.345", "12,345"},     {"instavel", "instável"},
                              {"negativo", "negativo"}, {"sobrecarga", "sobrecarga"}};
    std::printf("o que cada modelo lê do scale-sim (cabeçalho: o que a balança manda; "
                "* = o protocolo prescreve outro valor, motivo abaixo; ✗ = leitura errada):\n");
    std::printf("%-26s", "modelo");
    for (const auto& c : colunas)
        std::printf(" %-14s", c.rotulo);
    std::printf("\n");
    int erradas = 0;
    for (int ordinal = 1; ordinal < mvf::QuantidadeModelos; ++ordinal) {
        const M m = *mvf::ModeloPorOrdinal(ordinal);
        std::printf("%-26s", mvf::NomeModelo(m).c_str());
        std::vector<std::string> notas;
        for (const auto& c : colunas) {
            const mvf::sim::Passo passo = mvf::sim::LerPasso(c.passo);
            const mvf::sim::LeituraPrevista prevista = mvf::sim::LeituraDoModelo(m, passo);
            Simulador s = iniciar(sim, m, c.passo, mvf::sim::SoPortaSerial(m));
            std::string celula;
            if (s.porta.empty()) {
                celula = "sem simulador ✗";
                ++erradas;
            } else {
                mvf::RestaurarSeparadorDecimalBalanca();
                mvf::TBalanca balanca;
                prepararModelo(balanca, m, s.porta);
                // A state never turns into a weight: a short time-out spares the repeated cycles.
                const double lido = balanca.LePeso(passo.tipo == mvf::sim::Passo::Tipo::Peso ? 3000 : 1000);
                celula = numero(lido);
                if (!mesmoValor(lido, prevista.valor)) {
                    celula += " ✗";
                    ++erradas;
                    notas.push_back(std::string(c.rotulo) + ": esperado " + numero(prevista.valor) +
                                    (prevista.nota.empty() ? "" : " (" + prevista.nota + ")"));
                } else if (!prevista.nota.empty()) {
                    celula += " *";
                    notas.push_back(std::string(c.rotulo) + ": " + prevista.nota);
                }
            }
            // Pads by characters, not bytes (the marks are multi-byte).
            const auto largura = std::count_if(celula.begin(), celula.end(), [](char ch) {
                return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
            });
            std::printf(" %s%s", celula.c_str(), std::string(largura < 14 ? 14 - largura : 0, ' ').c_str());
        }
        std::printf("\n");
        for (const auto& n : notas)
            std::printf("%-26s   %s\n", "", n.c_str());
    }
    mvf::RestaurarSeparadorDecimalBalanca();
    std::printf("%d leitura(s) diferente(s) do que o protocolo prescreve\n\n", erradas);
    return erradas;
}

struct Pior {
    double maximo = 0;
    std::string onde;
    void ver(double ms, const std::string& rotulo) {
        if (ms > maximo) {
            maximo = ms;
            onde = rotulo;
        }
    }
};

// Part 2: the program's own time per reading of 1,25 kg.
void medir(Pior& pior, const std::string& sim, const std::string& rotulo, M m, bool pty, bool manterAberta,
           int leituras, int intervaloMs = 100) {
    Simulador s = iniciar(sim, m, "1.250", pty, intervaloMs);
    if (s.porta.empty()) {
        std::printf("%s: scale-sim não iniciou\n", rotulo.c_str());
        return;
    }
    RelogioMedido relogio;
    mvf::TBalanca balanca(nullptr, &relogio);
    prepararModelo(balanca, m, s.porta);
    if (manterAberta)
        balanca.Ativar();
    std::vector<double> custos;
    int erros = 0;
    double ultimo = 0;
    for (int i = 0; i < leituras; ++i) {
        relogio.pausas = {};
        const auto inicio = std::chrono::steady_clock::now();
        const double peso = balanca.LePeso(3000);
        const auto total = std::chrono::steady_clock::now() - inicio;
        if (!mesmoValor(peso, 1.25))
            ++erros;
        ultimo = peso;
        custos.push_back(std::chrono::duration<double, std::milli>(total - relogio.pausas).count());
    }
    std::sort(custos.begin(), custos.end());
    double soma = 0;
    for (double c : custos)
        soma += c;
    std::printf("%-44s %3d  média %7.3f  mediana %7.3f  p95 %7.3f  máx %7.3f ms  erros %d%s\n",
                rotulo.c_str(), leituras, soma / custos.size(), custos[custos.size() / 2],
                custos[std::min(custos.size() - 1, custos.size() * 95 / 100)], custos.back(), erros,
                erros ? (" (último: " + numero(ultimo) + ")").c_str() : "");
    // Líder and Libratek wait inside the read for the scale's own next frame: not the program's cost.
    if (m != M::balLider && m != M::balLibratek)
        pior.ver(custos.back(), rotulo);
}

} // namespace

int main(int argc, char** argv) {
    const int leituras = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    namespace fs = std::filesystem;
    const fs::path aqui = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string sim = (aqui.parent_path() / "tools" / "scale-sim" / "scale-sim").string();
    if (!fs::exists(sim)) {
        std::printf("scale-sim não encontrado em %s (cmake --build ... --target scale-sim)\n", sim.c_str());
        return 1;
    }
    mvf::ScopedLocale local{mvf::Locale::brazilian()};
    const int erradas = conferirLeituras(sim);

    Pior pior;
    std::printf("custo por leitura de 1,25 kg, sem as pausas do protocolo:\n");
    // balNenhum reads like balGenerica.
    for (int ordinal = 1; ordinal < mvf::QuantidadeModelos; ++ordinal) {
        const M m = *mvf::ModeloPorOrdinal(ordinal);
        const bool pty = mvf::sim::SoPortaSerial(m);
        medir(pior, sim, mvf::NomeModelo(m) + (pty ? " pty" : " TCP") + ", porta aberta", m, pty, true,
              leituras);
    }
    medir(pior, sim, "balToledo TCP, abre e fecha", M::balToledo, false, false, leituras);
    medir(pior, sim, "balToledo pty, abre e fecha", M::balToledo, true, false, leituras);
    medir(pior, sim, "balFilizola pty, porta aberta", M::balFilizola, true, true, leituras);
    // Líder and Libratek send no request: a reading waits for the scale's next frame, so their
    // time follows how often the scale transmits, not a receive time-out.
    medir(pior, sim, "balLider TCP, quadro a cada 20 ms", M::balLider, false, true, leituras, 20);
    medir(pior, sim, "balLibratek TCP, quadro a cada 20 ms", M::balLibratek, false, true, leituras, 20);
    std::printf("(balLider e balLibratek não pedem o peso: esperam o próximo quadro que a balança manda "
                "sozinha, a cada 100 ms no scale-sim)\n");
    std::printf("\npior custo de uma leitura (sem Líder e Libratek): %.3f ms (%s)\n", pior.maximo,
                pior.onde.c_str());
    return erradas == 0 ? 0 : 1;
}
