// Generates a 100,000-item load for every model and prints the time, items per second and peak
// memory of each run; then repeats the once-only work of the MGV6 companion files the linear
// way (search every earlier line) beside the hashed way, and prints the ratio.
//
//   bench_cargabal [items] [--como-ferramenta]
//
// items defaults to 100000. --como-ferramenta fills the items the way the load tool does: every
// item with the same short recipe text and a scale key, the heaviest case for the once-only
// recipe file, whose lines all differ by the item code.

#include "MedidasBench.h"

#include "core/CaseFolding.h"
#include "scaleload/CargaLinhas.h"
#include "scaleload/MgvRegistros.h"
#include "scaleload/MgvRegistrosComplementares.h"
#include "scaleload/TCargaBal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace mvf;
using namespace mvf::bench;

namespace {

// Joins n words, each picked by rng() modulo the list size, with one space between them; n of 0
// gives an empty string. Every call advances rng, so the order of all calls below fixes the whole
// catalogue.
std::string palavras(std::mt19937& rng, const std::vector<std::string>& lista, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + lista[rng() % lista.size()];
    return s;
}

// A catalogue with the spread of a large supermarket: a few hundred departments, tares,
// suppliers and recipe texts shared by many items, half the items with nutrition data, some on
// scale keys.
void montarItens(TCargaBalItens& itens, int quantidade, bool comoFerramenta) {
    // The fixed seed 2024 builds the same catalogue on every run, so the timings of different runs
    // measure the same data.
    std::mt19937 rng(2024);
    const std::vector<std::string> nomes = {
        "QUEIJO", "PRESUNTO", "MUSSARELA", "PÃO",     "FRANCÊS",  "LINGUIÇA", "AÇÚCAR",   "CAFÉ",     "FILÉ",
        "PEITO",  "FRANGO",   "BOVINO",    "SUÍNO",   "MAÇÃ",     "BANANA",   "TOMATE",   "COXÃO",    "MOLE",
        "DURO",   "FATIADO",  "KG",        "BANDEJA", "INTEGRAL", "LIGHT",    "DEFUMADO", "TEMPERADO"};
    const std::vector<std::string> ingredientes = {"farinha de trigo",
                                                   "água",
                                                   "sal",
                                                   "açúcar",
                                                   "fermento",
                                                   "leite",
                                                   "ovos",
                                                   "manteiga",
                                                   "conservante INS 202",
                                                   "corante natural",
                                                   "pode conter traços de leite"};
    std::vector<TCargaBalSetor> setores;
    // There are 300 departments but their codes are 1 + i % 99, so codes repeat with different
    // names. For example i = 0 and i = 99 both get code 1, which puts many DEPTO lines with one
    // code but different text into the candidates.
    for (int i = 0; i < 300; ++i)
        setores.push_back({1 + i % 99, "SETOR " + palavras(rng, nomes, 2)});
    std::vector<TCargaBalTaras> taras;
    for (int i = 0; i < 200; ++i) {
        TCargaBalTaras t;
        t.Codigo = 1 + i;
        t.Descricao = "TARA " + std::to_string(i);
        // The tare value is 50 ticks times 1 to 100, so 50 to 5000 ticks. Every third tare (i = 0,
        // 3, 6, ...) gets TipoTara 1.
        t.Valor = Currency::fromTicks(50 * (1 + rng() % 100));
        t.TipoTara = i % 3 == 0 ? 1 : 0;
        t.ValorMaximoTara = Currency::fromTicks(10000);
        taras.push_back(t);
    }
    std::vector<TCargaBalFornecedor> fornecedores;
    for (int i = 0; i < 200; ++i) {
        TCargaBalFornecedor f;
        f.Codigo = static_cast<std::int16_t>(1 + i);
        f.Observacao = "FORNECEDOR " + std::to_string(i);
        f.Descricao1 = palavras(rng, nomes, 4);
        // The suffix 10 + i % 90 runs from 10 to 99, so each supplier's second line differs only
        // in those two digits.
        f.Descricao2 = "CNPJ 00.000.000/0001-" + std::to_string(10 + i % 90);
        fornecedores.push_back(f);
    }
    std::vector<std::string> receitas;
    // Builds 300 shared recipe texts of 5 to 44 ingredient words each, so one in three items
    // reuses one of them.
    for (int i = 0; i < 300; ++i)
        receitas.push_back("Ingredientes: " + palavras(rng, ingredientes, 5 + static_cast<int>(rng() % 40)) +
                           ".");

    for (int i = 0; i < quantidade; ++i) {
        // New() hands back the appended item to fill in place. Codes run from 1 to quantidade, one
        // per item.
        TCargaBalItem& item = itens.New();
        item.Codigo = 1 + i;
        item.Descricao = palavras(rng, nomes, 2 + static_cast<int>(rng() % 3));
        item.Tipo = rng() % 3 == 0 ? TCargaBalTipoVenda::tpvUnidade : TCargaBalTipoVenda::tpvPeso;
        // The price is a whole multiple of 100 ticks, from 0 to 1,999,900.
        item.ValorVenda = Currency::fromTicks(static_cast<std::int64_t>(rng() % 20000) * 100);
        item.Validade = static_cast<std::int16_t>(rng() % 120);
        item.Setor = setores[rng() % setores.size()];
        // Half the items get nutrition data. The table index 0..1999 sets every field, so items
        // with the same table give identical lines. For example tabela 7 gives Codigo 8, Qtd 57
        // and ValorEnergetico 107.
        if (rng() % 2 == 0) {
            auto& n = *item.Nutricional;
            const int tabela = static_cast<int>(rng() % 2000);
            n.Codigo = 1 + tabela;
            n.Descricao = "TABELA " + std::to_string(tabela);
            n.Qtd = 50 + tabela % 100;
            n.ValorEnergetico = 100 + tabela % 300;
            n.Carboidrato = Currency::fromTicks(1000 * (tabela % 300));
            n.Proteina = Currency::fromTicks(500 * (tabela % 200));
            n.Sodio = Currency::fromTicks(10000 * (tabela % 500));
            n.QtdePorcao429 = n.Qtd;
            n.Sodio429 = (tabela % 500) * 1.0;
            n.AcucaresTotais429 = (tabela % 70) * 0.35;
        }
        // Each of these tests draws from rng even when it fails, so adding or moving one changes
        // every later item.
        if (rng() % 3 == 0)
            item.InformacaoExtra.Receita = receitas[rng() % receitas.size()];
        if (rng() % 4 == 0) {
            item.Tara = taras[rng() % taras.size()];
            // The code field is kept equal to the copied tare's code.
            item.CodigoTara = item.Tara.Codigo;
        }
        if (rng() % 5 == 0) {
            item.Fornecedor = fornecedores[rng() % fornecedores.size()];
            item.CodigoFornecedor = item.Fornecedor->Codigo;
        }
        if (rng() % 10 == 0) {
            item.Teclado.Tecla = 1 + static_cast<int>(rng() % 99);
            item.Teclado.Codigo_Teclado = 1 + static_cast<int>(rng() % 5);
        }
        // This runs after all the random draws, so the rng sequence, and every other field, stays
        // the same as in the default mode. Each item then gets the same short recipe text and a
        // key with Tecla and Codigo_Teclado equal to its own code, on page 0.
        if (comoFerramenta) {
            item.InformacaoExtra.Receita = "Receita do item 1";
            item.Teclado.Tecla = item.Codigo;
            item.Teclado.Codigo_Teclado = item.Codigo;
            item.Teclado.Pagina_Teclado = 0;
        }
    }
}

// The once-only candidates of an MGV6 run, file by file.
std::vector<std::vector<std::string>> candidatosMgv6(TCargaBalItens& itens) {
    // Six lists, in the order main prints them: TXINFO, INFNUTRI, TARA, TXFORN, DEPTO and the
    // TXTECLAS headers. Each item adds at most one line to each list, and repeats are kept, since
    // removing them is what is being timed.
    std::vector<std::vector<std::string>> arquivos(6);
    for (std::size_t i = 0; i < itens.Count(); ++i) {
        TCargaBalItem& item = itens[i];
        // Recipes of 2 characters or fewer, including empty ones, add no TXINFO line.
        if (item.InformacaoExtra.Receita.size() > 2)
            arquivos[0].push_back(mgv::registroInformacaoExtra(
                item.CodigoInformacaoExtra(TCargaBalModelo::modToledoMGV6), item.InformacaoExtra));
        if (std::as_const(item).Nutricional->Codigo > 0)
            arquivos[1].push_back(
                mgv::registroNutricional(*std::as_const(item).Nutricional, TCargaBalModelo::modToledoMGV6));
        // A tare, supplier, department or key with code 0 adds no line.
        if (item.Tara.Codigo > 0)
            arquivos[2].push_back(mgv::registroTaraLongo(item.Tara));
        if (std::as_const(item).Fornecedor->Codigo > 0)
            arquivos[3].push_back(mgv::registroFornecedor(*std::as_const(item).Fornecedor));
        if (item.Setor.Codigo > 0)
            arquivos[4].push_back(mgv::registroDepartamento(item.Setor));
        if (item.Teclado.Tecla > 0)
            arquivos[5].push_back(mgv::registroCabecalhoTeclado(item.Teclado));
    }
    return arquivos;
}

// Keeps the first of each group of lines that are equal ignoring case, by scanning every line kept
// so far for each candidate. The cost is up to n × u comparisons for n candidates and u unique
// lines. It stores pointers into candidatos, so the vector must outlive the loop. The length test
// rejects most pairs before the case-insensitive comparison.
std::size_t unicosLinear(const std::vector<std::string>& candidatos) {
    std::vector<const std::string*> linhas;
    for (const auto& c : candidatos) {
        bool existe = false;
        for (const std::string* l : linhas)
            if (l->size() == c.size() && casefold::equalIgnoringCase(*l, c)) {
                existe = true;
                break;
            }
        if (!existe)
            linhas.push_back(&c);
    }
    return linhas.size();
}

// Builds the same count with CargaLinhas::AddOnce, which skips a line already present. main
// requires this count to equal the linear one.
std::size_t unicosHash(const std::vector<std::string>& candidatos) {
    CargaLinhas linhas;
    for (const auto& c : candidatos)
        linhas.AddOnce(c);
    return linhas.Count();
}

// The total length of the lines AddOnce keeps, which piso uses as the size of the fresh buffer.
std::size_t bytesUnicos(const std::vector<std::string>& candidatos) {
    CargaLinhas linhas;
    for (const auto& c : candidatos)
        linhas.AddOnce(c);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < linhas.Count(); ++i)
        bytes += linhas.Line(i).size();
    return bytes;
}

// What no once-only check goes below on this machine: reading every candidate once, and
// filling fresh memory as large as the lines it keeps (the first touch of every page).
struct Piso {
    // Seconds to read every candidate once.
    double ler = 0;
    // Seconds to fill a new buffer as large as the unique lines.
    double preencher = 0;
};

Piso piso(const std::vector<std::vector<std::string>>& arquivos) {
    // The sum of the unique bytes of all six lists, which becomes the buffer size allocated below.
    std::size_t guardar = 0;
    for (const auto& a : arquivos)
        guardar += bytesUnicos(a);
    Piso piso;
    auto inicio = Relogio::now();
    std::uint64_t soma = 0;
    for (const auto& a : arquivos)
        for (const auto& c : a) {
            std::size_t i = 0;
            // Testing i + 8 <= size, rather than i <= size - 8, cannot wrap around for strings
            // shorter than 8 bytes. memcpy reads each word without needing aligned addresses.
            for (; i + 8 <= c.size(); i += 8) {
                std::uint64_t w;
                std::memcpy(&w, c.data() + i, 8);
                soma ^= w;
            }
            for (; i < c.size(); ++i)
                soma += static_cast<unsigned char>(c[i]);
        }
    piso.ler = segundosDesde(inicio);
    inicio = Relogio::now();
    const std::unique_ptr<char[]> novo(new char[guardar]);
    // The fill byte depends on soma, so the read loop's result is used and the loop cannot be
    // dropped.
    std::memset(novo.get(), static_cast<int>(soma & 0x7F), guardar);
    piso.preencher = segundosDesde(inicio);
    // The volatile read of the middle byte uses the buffer after the memset, so the fill itself
    // stays in the timed work.
    volatile char usado = novo[guardar / 2];
    (void)usado;
    return piso;
}

} // namespace

int main(int argc, char** argv) {
    int quantidade = 100000;
    bool comoFerramenta = false;
    // Any argument other than the flag is read with atoi as the item count. The last such argument
    // wins, and a non-number gives 0.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--como-ferramenta")
            comoFerramenta = true;
        else
            quantidade = std::atoi(argv[i]);
    }
    // A random suffix gives each run its own folder, so runs started together do not share output.
    const fs::path pasta =
        fs::temp_directory_path() / ("mvf-bench-cargabal-" + std::to_string(std::random_device{}()));
    fs::create_directories(pasta);

    TCargaBal carga;
    auto inicio = Relogio::now();
    montarItens(carga.Produtos(), quantidade, comoFerramenta);
    // This peak already includes the built items, and every per-model peak below starts from it.
    std::printf("%d itens montados em %.2f s; memória com os itens: %.0f MB\n\n", quantidade,
                segundosDesde(inicio), picoMb());
    std::printf("%-26s %9s %12s %10s %10s\n", "modelo", "tempo (s)", "itens/s", "pico (MB)", "arquivos");
    // Runs models 0 to 10, eleven in all. Resetting the peak before each run makes the peak column
    // cover that model's run alone where Linux allows it; elsewhere it prints -1.
    for (int m = 0; m <= 10; ++m) {
        carga.SetModelo(static_cast<TCargaBalModelo>(m));
        zerarPico();
        inicio = Relogio::now();
        carga.GerarArquivos(pasta.string());
        const double s = segundosDesde(inicio);
        // Items per second is the item count divided by that model's time.
        std::printf("%-26s %9.3f %12.0f %10.0f %10zu\n", carga.ModeloStr().c_str(), s, quantidade / s,
                    picoMb(), carga.ArquivosGerados().size());
    }

    std::printf("\nArquivos de registro único do MGV6 (TXINFO, INFNUTRI, TARA, TXFORN, DEPTO, cabeçalhos de "
                "TXTECLAS):\n");
    // Candidates come from the items as built, after the model loop.
    const auto arquivos = candidatosMgv6(carga.Produtos());
    std::size_t candidatos = 0;
    for (const auto& a : arquivos)
        candidatos += a.size();
    // The hashed side takes a few tens of ms: on a shared machine one lost time slice changes
    // its wall time several times over, so it runs five times and the median counts, and the
    // ratio is also given on processor time. The linear side takes seconds and runs once.
    constexpr int kVezesHash = 5;
    std::vector<double> temposHash;
    std::vector<double> cpusHash;
    std::size_t unicosH = 0;
    for (int vez = 0; vez < kVezesHash; ++vez) {
        inicio = Relogio::now();
        const std::clock_t cpuVez = std::clock();
        // Reset on every pass, so unicosH keeps the count of the last pass only.
        unicosH = 0;
        for (const auto& a : arquivos)
            unicosH += unicosHash(a);
        temposHash.push_back(segundosDesde(inicio));
        // std::clock gives the process's processor time, which is not affected by time the process
        // spends waiting for a processor.
        cpusHash.push_back(static_cast<double>(std::clock() - cpuVez) / CLOCKS_PER_SEC);
    }
    std::sort(temposHash.begin(), temposHash.end());
    std::sort(cpusHash.begin(), cpusHash.end());
    // With five sorted times, index 5 / 2 = 2 is the third, the median.
    const double tHash = temposHash[kVezesHash / 2];
    const double cpuHash = cpusHash[kVezesHash / 2];
    std::clock_t cpu;
    inicio = Relogio::now();
    cpu = std::clock();
    std::size_t unicosL = 0;
    for (const auto& a : arquivos)
        unicosL += unicosLinear(a);
    const double tLinear = segundosDesde(inicio);
    const double cpuLinear = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    // A mismatch between the two counts is flagged here and also sets the exit code.
    std::printf("  %zu linhas candidatas, %zu únicas (hash) / %zu (linear)%s\n", candidatos, unicosH, unicosL,
                unicosH == unicosL ? "" : "  <-- DIFERENTES");
    std::printf("  hash (mediana de %d; %.3f a %.3f s): %.3f s   linear: %.3f s   razão: %.0fx\n", kVezesHash,
                temposHash.front(), temposHash.back(), tHash, tLinear, tLinear / tHash);
    std::printf("  tempo de processador: hash %.3f s   linear %.3f s   razão: %.0fx\n", cpuHash, cpuLinear,
                cpuLinear / cpuHash);
    // The floor runs after both checks, over the same candidates.
    const Piso p = piso(arquivos);
    std::printf("  piso: ler cada candidata uma vez %.3f s + preencher memória nova do tamanho das únicas %.3f s = "
                "%.3f s (linear/piso: %.0fx)\n",
                p.ler, p.preencher, p.ler + p.preencher, tLinear / (p.ler + p.preencher));

    // The error_code overload keeps a failed removal from throwing at the end.
    std::error_code ec;
    fs::remove_all(pasta, ec);
    return unicosH == unicosL ? 0 : 1;
}
