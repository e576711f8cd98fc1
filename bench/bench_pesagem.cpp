// F4 weighing: time from the F4 key-down reaching the module to the first key typed, against
// scale-sim (Toledo) on loopback, set beside the time a bare reading of the same scale takes
// (the scale's own answer, with the protocol's prescribed pauses shown apart). Goal: under 50 ms
// beyond the scale's answer. Also the longest stall of a UI-like thread that delivers the 20 F4
// presses while the readings run: the time it spends in the F4 call, and the longest gap between
// its wake-ups (which also holds the machine's own scheduling delays). Goal: under 20 ms.
//
//   bench_pesagem [readings]   (scale-sim is looked up beside this build)
#ifdef _WIN32
#include <cstdio>
int main() {
    std::puts("bench_pesagem: mede contra o scale-sim, que roda no Linux");
    return 0;
}
#else
#include "scale/Relogio.h"
#include "scale/TBalanca.h"
#include "support/ProcessoFilho.h"
#include "weighing/T_dmLePeso.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using Cronometro = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms(Cronometro::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

class RelogioMedido : public mvf::Relogio {
public:
    std::int64_t AgoraMs() override { return mvf::RelogioReal().AgoraMs(); }
    void Dormir(int t) override {
        const auto inicio = Cronometro::now();
        mvf::RelogioReal().Dormir(t);
        pausas += Cronometro::now() - inicio;
    }
    std::chrono::system_clock::time_point Hora() override { return std::chrono::system_clock::now(); }
    Cronometro::duration pausas{};
};

// The platform side of the hot key: the bench presses F4 itself and notes when the first key of
// the weight goes out.
struct Teclado {
    std::mutex mutex;
    mvf::VigiaTeclado::AoTeclar aoTeclar;
    Cronometro::time_point primeiraTecla;
    std::atomic<int> digitados{0};
};

class Vigia : public mvf::VigiaTeclado {
public:
    explicit Vigia(Teclado& t) : t_(t) {}
    bool Iniciar(AoTeclar cb, std::string&) override {
        std::lock_guard<std::mutex> trava(t_.mutex);
        t_.aoTeclar = std::move(cb);
        return true;
    }
    void Parar() override {
        std::lock_guard<std::mutex> trava(t_.mutex);
        t_.aoTeclar = nullptr;
    }

private:
    Teclado& t_;
};

class Caixa : public mvf::ProcessoPrimeiroPlano {
public:
    std::string Nome() override { return "Marivelta.FrenteCaixa.exe"; }
};

class Layout : public mvf::LayoutTeclado {
public:
    std::int16_t TeclaDoCaractere(char32_t c) const override { return static_cast<std::int16_t>(c); }
    std::uint16_t CodigoVarredura(std::uint16_t vk) const override { return vk; }
};

class Executor : public mvf::ExecutorTeclas {
public:
    explicit Executor(Teclado& t) : t_(t) {}
    const mvf::LayoutTeclado& Layout() const override { return layout_; }
    bool Executar(const std::vector<mvf::AcaoTecla>&, std::string&) override {
        t_.primeiraTecla = Cronometro::now();
        ++t_.digitados;
        return true;
    }

private:
    Teclado& t_;
    ::Layout layout_;
};

} // namespace

int main(int argc, char** argv) {
    const int leituras = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::filesystem::path build =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    mvf::test::ProcessoFilho sim({(build / "tools/scale-sim/scale-sim").string(), "--modelo", "balToledo",
                                  "--tcp", "127.0.0.1:0", "--peso", "1.250"});
    const std::string porta = sim.PrimeiraLinha();
    if (porta.rfind("TCP:", 0) != 0) {
        std::fprintf(stderr, "bench_pesagem: scale-sim não iniciou\n");
        return 1;
    }

    // The scale's own answer: a bare reading before each F4, so both see the same machine load.
    RelogioMedido relogio;
    Cronometro::duration leituraNua{};
    mvf::TBalanca balanca(nullptr, &relogio);
    balanca.setModelo(mvf::TBalancaModelo::balToledo);
    balanca.setPorta(porta);

    // The same wake-ups with nothing to do: what the machine's scheduling alone costs.
    Cronometro::duration travaOcioso{};
    {
        auto ultimo = Cronometro::now();
        const auto fim = ultimo + 2s;
        while (ultimo < fim) {
            std::this_thread::sleep_for(1ms);
            const auto agora = Cronometro::now();
            travaOcioso = std::max(travaOcioso, agora - ultimo - 1ms);
            ultimo = agora;
        }
    }

    const auto pasta =
        std::filesystem::temp_directory_path() / ("bench_pesagem." + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / "balanca.ini") << "[BALANCA]\r\nMODELO=2\r\nPORTA=" << porta
                                         << "\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\nUSAR_BALANCA=1\r\n";
    Teclado teclado;
    mvf::ServicosTeclado servicos;
    servicos.CriarVigia = [&] { return std::make_unique<Vigia>(teclado); };
    servicos.CriarPrimeiroPlano = [] { return std::make_unique<Caixa>(); };
    servicos.CriarExecutor = [&](std::string&) { return std::make_unique<Executor>(teclado); };
    std::atomic<int> terminadas{0};
    Cronometro::duration latenciaTotal{}, latenciaMaior{};
    Cronometro::duration travaMaior{}, chamadaMaior{};
    {
        mvf::T_dmLePeso modulo(pasta / "balanca.ini", std::move(servicos), {},
                               [&](const mvf::LeituraTeclado&) { ++terminadas; });
        // The UI thread: wakes every millisecond, presses F4 when the previous reading is done, and
        // notes the longest time between two of its wake-ups beyond the millisecond it slept.
        for (int i = 0; i < leituras; ++i) {
            const auto inicioNua = Cronometro::now();
            balanca.LePeso(3000);
            leituraNua += Cronometro::now() - inicioNua;
            const int antes = terminadas;
            const auto f4 = Cronometro::now();
            {
                mvf::VigiaTeclado::AoTeclar cb;
                {
                    std::lock_guard<std::mutex> trava(teclado.mutex);
                    cb = teclado.aoTeclar;
                }
                cb({0, mvf::kMensagemTeclaPressionada, mvf::kTeclaF4});
            }
            auto ultimo = Cronometro::now();
            chamadaMaior = std::max(chamadaMaior, ultimo - f4);
            while (terminadas == antes) {
                std::this_thread::sleep_for(1ms);
                const auto agora = Cronometro::now();
                travaMaior = std::max(travaMaior, agora - ultimo - 1ms);
                ultimo = agora;
            }
            const auto latencia = teclado.primeiraTecla - f4;
            latenciaTotal += latencia;
            latenciaMaior = std::max(latenciaMaior, latencia);
        }
    }
    std::filesystem::remove_all(pasta);

    const double nua = ms(leituraNua) / leituras;
    const double pausas = ms(relogio.pausas) / leituras;
    const double latencia = ms(latenciaTotal) / leituras;
    std::printf("leituras: %d (Toledo, scale-sim em %s), teclas digitadas: %d\n", leituras, porta.c_str(),
                teclado.digitados.load());
    std::printf(
        "resposta da balança (leitura sem o módulo): %.2f ms média, das quais pausas do protocolo %.2f ms\n",
        nua, pausas);
    std::printf("F4 -> primeira tecla: %.2f ms média, %.2f ms maior\n", latencia, ms(latenciaMaior));
    std::printf("além da resposta da balança: %.2f ms média (meta < 50 ms)\n", latencia - nua);
    std::printf(
        "thread de interface: maior tempo dentro do F4 %.3f ms; maior intervalo entre despertares além "
        "do 1 ms dormido %.3f ms, agendamento da máquina incluído (meta < 20 ms)\n",
        ms(chamadaMaior), ms(travaMaior));
    std::printf("  (o mesmo intervalo sem leituras, 2 s ociosos: %.3f ms)\n", ms(travaOcioso));
    return 0;
}
#endif
