// Time from LePeso to its result against scale-sim on loopback, without the pauses the protocol
// prescribes: what the program itself adds to a reading. Target: under 5 ms per reading. Every
// scale model is read over TCP with the port kept open, then a few over a pseudo-terminal and
// with the port opened for each reading; the last line names the worst overhead of all.
//
//   bench_scale [readings]     (scale-sim is looked up beside this build: tools/scale-sim/scale-sim)
#ifdef _WIN32
#include <cstdio>
int main() {
    std::puts("bench_scale: mede contra o scale-sim, que roda no Linux");
    return 0;
}
#else
#include "scale/Relogio.h"
#include "scale/TBalanca.h"
#include "scale/TBalancaModelo.h"
#include "support/ProcessoFilho.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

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

void medir(Pior& pior, const std::string& sim, const std::string& rotulo, mvf::TBalancaModelo m, bool pty,
           bool manterAberta, int leituras) {
    std::vector<std::string> args{sim, "--modelo", mvf::NomeModelo(m), "--peso", "1.250"};
    if (pty) {
        args.push_back("--pty");
    } else {
        args.push_back("--tcp");
        args.push_back("127.0.0.1:0");
    }
    std::unique_ptr<mvf::test::ProcessoFilho> simulador;
    try {
        simulador = std::make_unique<mvf::test::ProcessoFilho>(args);
    } catch (const std::exception&) {
        std::printf("%s: scale-sim não iniciou\n", rotulo.c_str());
        return;
    }
    RelogioMedido relogio;
    mvf::TBalanca balanca(nullptr, &relogio);
    balanca.setModelo(m);
    balanca.setPorta(simulador->PrimeiraLinha());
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
        // Some protocols carry fewer decimals; a reading within a gram is the weight sent.
        if (peso < 1.249 || peso > 1.251)
            ++erros;
        ultimo = peso;
        custos.push_back(std::chrono::duration<double, std::milli>(total - relogio.pausas).count());
    }
    std::sort(custos.begin(), custos.end());
    double soma = 0;
    for (double c : custos)
        soma += c;
    std::printf("%-40s %3d  média %6.3f  mediana %6.3f  p95 %6.3f  máx %7.3f ms  erros %d%s\n",
                rotulo.c_str(), leituras, soma / custos.size(), custos[custos.size() / 2],
                custos[std::min(custos.size() - 1, custos.size() * 95 / 100)], custos.back(), erros,
                erros ? (" (último: " + std::to_string(ultimo) + ")").c_str() : "");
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
    using M = mvf::TBalancaModelo;
    Pior pior;
    std::printf("custo por leitura, sem as pausas do protocolo:\n");
    // balNenhum has no protocol to read.
    for (int ordinal = 1; ordinal < mvf::QuantidadeModelos; ++ordinal) {
        const M m = *mvf::ModeloPorOrdinal(ordinal);
        medir(pior, sim, mvf::NomeModelo(m) + " TCP, porta aberta", m, false, true, leituras);
    }
    medir(pior, sim, "balToledo TCP, abre e fecha", M::balToledo, false, false, leituras);
    medir(pior, sim, "balToledo pty, abre e fecha", M::balToledo, true, false, leituras);
    medir(pior, sim, "balFilizola pty, porta aberta", M::balFilizola, true, true, leituras);
    std::printf("\npior custo de uma leitura: %.3f ms (%s)\n", pior.maximo, pior.onde.c_str());
    return 0;
}

#endif
