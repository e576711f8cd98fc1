/*
 * Fakes for the three keyboard services the weighing module asks for, each holding a reference to
 * one TecladoFalso and taking its mutex on every access. The watch stores the callback the module
 * hands it, which is what lets TecladoFalso::teclar deliver key events; the foreground fake
 * reports nomeEmFoco; the executor appends each plan to planos instead of typing it. The factories
 * from servicos() capture `this`, so the TecladoFalso must outlive every object they create.
 * teclasDigitadas turns a recorded plan back into text.
 */
#include "TecladoFalso.h"

#include "support/LayoutTecladoFalso.h"

namespace mvf::test {

namespace {

class VigiaFalsa : public VigiaTeclado {
public:
    explicit VigiaFalsa(TecladoFalso& t) : t_(t) {}
    // Clearing the callback here means teclar stops reaching the module as soon as its watch is
    // destroyed.
    ~VigiaFalsa() override { Parar(); }
    bool Iniciar(AoTeclar aoTeclar, std::string& erro) override {
        std::lock_guard<std::mutex> trava(t_.mutex);
        // With recusarVigia set, Iniciar fails with an error text and the callback is not stored.
        if (t_.recusarVigia) {
            erro = "recusado pelo teste";
            return false;
        }
        t_.aoTeclar = std::move(aoTeclar);
        return true;
    }
    void Parar() override {
        std::lock_guard<std::mutex> trava(t_.mutex);
        t_.aoTeclar = nullptr;
    }

private:
    TecladoFalso& t_;
};

class PrimeiroPlanoFalso : public ProcessoPrimeiroPlano {
public:
    explicit PrimeiroPlanoFalso(TecladoFalso& t) : t_(t) {}
    std::string Nome() override {
        std::lock_guard<std::mutex> trava(t_.mutex);
        return t_.nomeEmFoco;
    }

private:
    TecladoFalso& t_;
};

class ExecutorGravador : public ExecutorTeclas {
public:
    explicit ExecutorGravador(TecladoFalso& t) : t_(t) {}
    const LayoutTeclado& Layout() const override { return layout_; }
    // Always succeeds and leaves the error argument untouched.
    bool Executar(const std::vector<AcaoTecla>& plano, std::string&) override {
        std::lock_guard<std::mutex> trava(t_.mutex);
        t_.planos.push_back(plano);
        return true;
    }

private:
    TecladoFalso& t_;
    LayoutTecladoFalso layout_;
};

} // namespace

ServicosTeclado TecladoFalso::servicos() {
    ServicosTeclado s;
    s.CriarVigia = [this] { return std::make_unique<VigiaFalsa>(*this); };
    s.CriarPrimeiroPlano = [this] { return std::make_unique<PrimeiroPlanoFalso>(*this); };
    s.CriarExecutor = [this](std::string&) { return std::make_unique<ExecutorGravador>(*this); };
    return s;
}

std::string teclasDigitadas(const std::vector<AcaoTecla>& plano) {
    std::string out;
    for (const AcaoTecla& a : plano) {
        // Only presses are kept, so releases and other action kinds add nothing and each key shows
        // once.
        if (a.tipo != AcaoTecla::Tipo::Pressionar)
            continue;
        if (a.teclaVirtual == 0xBC)
            out += ',';
        else if (a.teclaVirtual == 0xBE)
            out += '.';
        else if (a.teclaVirtual == kTeclaEnter)
            out += "<Enter>";
        else
            out += static_cast<char>(a.teclaVirtual);
    }
    return out;
}

} // namespace mvf::test
