/*
 * Implements "mvf balanca": runBalanca picks the subcommand by its first argument and turns any
 * UsoInvalido into a usage failure with kUso. "interpretar" decodes one or more hex answers and
 * prints the weight TBalanca parses from each, with no port involved. "ler" configures a TBalanca
 * and its device from the options, reads once with a timeout, and prints the weight, the readable
 * answer and the reading message. Both can set a decimal separator for the command's duration
 * through a ScopedLocale held in an optional.
 */
#include "cli/Commands.h"

#include "cli/CargaOpcoes.h"
#include "cli/Opcoes.h"
#include "cli/TextoUmaLinha.h"
#include "core/Locale.h"
#include "scale/ConfiguracaoPorta.h"
#include "scale/LeituraTexto.h"
#include "scale/TBalanca.h"
#include "scale/TBalancaModelo.h"

#include <charconv>
#include <iostream>
#include <map>
#include <optional>

namespace mvf::cli {

namespace {

// The model range in the text is computed from QuantidadeModelos.
const std::string kUso =
    "uso:\n"
    "  mvf balanca interpretar --modelo M --hex HEX [--hex HEX ...] [--pos-ini N --pos-fim N]"
    " [--decimal C]\n"
    "  mvf balanca ler --modelo M --porta P [--baud N] [--data N]"
    " [--paridade none|odd|even|mark|space] [--stop 1|1.5|2]"
    " [--handshake nenhum|xonxoff|rtscts|dtrdsr] [--timeout MS] [--decimal C]\n"
    "  mvf balanca monitorar   (F4 no Marivelta.FrenteCaixa.exe digita o peso; balanca.ini de"
    " MARIVELTA_HOME ou da pasta do programa)\n"
    "M: o número do modelo (0 a " +
    std::to_string(QuantidadeModelos - 1) + ") ou o nome (balToledo)\n";

// The options after the subcommand's name.
Opcoes opcoesDe(const std::vector<std::string>& args, std::initializer_list<Opcao> conhecidas) {
    // Drops args[0], the subcommand's own name, before parsing the options.
    return lerOpcoes(std::vector<std::string>(args.begin() + 1, args.end()), conhecidas);
}

int inteiro(const std::string& nome, const std::string& texto) {
    int valor = 0;
    // The whole text must be a number: "12a" stops at 'a' and is rejected, while "" and
    // "99999999999" (outside int) fail with an error code.
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (ec != std::errc() || p != texto.data() + texto.size())
        throw UsoInvalido("valor inválido para " + nome + ": " + texto);
    return valor;
}

TBalancaModelo modelo(const Opcoes& o) {
    auto texto = o.valor("--modelo");
    if (!texto)
        throw UsoInvalido("informe o modelo com --modelo");
    auto m = ModeloPorTexto(*texto);
    if (!m)
        throw UsoInvalido("modelo desconhecido: " + *texto + " (use 0 a " +
                          std::to_string(QuantidadeModelos - 1) + " ou o nome, como balToledo)");
    return *m;
}

// Spaces, tabs, colons and hyphens are skipped, and digits pair up high half first, so "0A:1b"
// gives the bytes 0x0A and 0x1B; any other character, or an odd digit count like "ABC", is a usage
// error.
std::string bytesDeHex(const std::string& hex) {
    std::string out;
    int metade = -1;
    for (char c : hex) {
        if (c == ' ' || c == '\t' || c == ':' || c == '-')
            continue;
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            throw UsoInvalido("hexadecimal inválido: " + hex);
        if (metade < 0) {
            metade = v;
        } else {
            out += static_cast<char>(metade * 16 + v);
            metade = -1;
        }
    }
    if (metade >= 0)
        throw UsoInvalido("hexadecimal com número ímpar de dígitos: " + hex);
    return out;
}

// The shortest text that reads back to the same value, with "." as the decimal point.
std::string textoValor(double valor) {
    // -0.0 compares equal to 0, so this assignment turns it into +0.
    if (valor == 0)
        valor = 0; // no "-0"
    char buffer[64];
    // to_chars ignores the locale, so the printed value keeps "." whatever --decimal sets.
    auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    return ec == std::errc() ? std::string(buffer, p) : "nan";
}

void aplicarPosicoes(TBalanca& balanca, const Opcoes& o) {
    // Each position is set only when its option is given; otherwise the balance keeps its own.
    if (auto v = o.valor("--pos-ini"))
        balanca.setPosIni(inteiro("--pos-ini", *v));
    if (auto v = o.valor("--pos-fim"))
        balanca.setPosFim(inteiro("--pos-fim", *v));
}

// --decimal C: the separator the weight is written with, in place of the system's.
void aplicarDecimal(const Opcoes& o, std::optional<ScopedLocale>& guarda) {
    auto d = o.valor("--decimal");
    if (!d)
        return;
    Locale l = Locale::current();
    l.decimalSeparator = separadorDe("--decimal", *d);
    // The thousands separator is the other of "." and ",": "." as decimal gives ",", and any other
    // decimal gives ".".
    l.thousandSeparator = l.decimalSeparator == '.' ? ',' : '.';
    // Emplaced into the caller's optional, so the locale stays in force until the caller returns.
    guarda.emplace(l);
}

int interpretar(const std::vector<std::string>& args) {
    // --hex may repeat; every answer is decoded before any is parsed, so one bad hex stops the
    // command before any output.
    const Opcoes o = opcoesDe(args, {"--modelo", {"--hex", true}, "--pos-ini", "--pos-fim", "--decimal"});
    const TBalancaModelo m = modelo(o);
    if (o.todos("--hex").empty())
        throw UsoInvalido("informe ao menos uma resposta com --hex");
    std::vector<std::string> respostas;
    for (const auto& h : o.todos("--hex"))
        respostas.push_back(bytesDeHex(h));

    std::optional<ScopedLocale> localDecimal;
    aplicarDecimal(o, localDecimal);
    TBalanca balanca;
    balanca.setModelo(m);
    aplicarPosicoes(balanca, o);
    for (const auto& r : respostas) {
        double valor;
        try {
            valor = balanca.InterpretarRepostaPeso(r);
        } catch (const std::exception&) {
            // As a reading does: a parser that gives up is a failed reading.
            valor = -9;
        }
        // One line per --hex, in the order given; the exit status is 0 whatever the values.
        std::cout << textoValor(valor) << "\n";
    }
    return 0;
}

TSerialParity paridade(const std::string& t) {
    static const std::map<std::string, TSerialParity> m = {{"none", TSerialParity::pNone},
                                                           {"odd", TSerialParity::pOdd},
                                                           {"even", TSerialParity::pEven},
                                                           {"mark", TSerialParity::pMark},
                                                           {"space", TSerialParity::pSpace}};
    auto it = m.find(t);
    if (it == m.end())
        throw UsoInvalido("paridade inválida: " + t);
    return it->second;
}

TSerialStop parada(const std::string& t) {
    if (t == "1")
        return TSerialStop::s1;
    // Both "1.5" and "1,5" are accepted for one and a half stop bits.
    if (t == "1.5" || t == "1,5")
        return TSerialStop::s1eMeio;
    if (t == "2")
        return TSerialStop::s2;
    throw UsoInvalido("stop bits inválido: " + t);
}

THandShake handshake(const std::string& t) {
    static const std::map<std::string, THandShake> m = {{"nenhum", THandShake::hsNenhum},
                                                        {"xonxoff", THandShake::hsXON_XOFF},
                                                        {"rtscts", THandShake::hsRTS_CTS},
                                                        {"dtrdsr", THandShake::hsDTR_DSR}};
    auto it = m.find(t);
    if (it == m.end())
        throw UsoInvalido("handshake inválido: " + t);
    return it->second;
}

int ler(const std::vector<std::string>& args) {
    const Opcoes o = opcoesDe(args, {"--modelo", "--porta", "--baud", "--data", "--paridade", "--stop",
                                     "--handshake", "--timeout", "--pos-ini", "--pos-fim", "--decimal"});
    const TBalancaModelo m = modelo(o);
    std::optional<ScopedLocale> localDecimal;
    aplicarDecimal(o, localDecimal);
    auto porta = o.valor("--porta");
    if (!porta)
        throw UsoInvalido("informe a porta com --porta (COM1, /dev/ttyUSB0, TCP:endereço:porta)");
    const auto textoTimeout = o.valor("--timeout");
    // Without --timeout the reading waits 3000.
    const int timeout = textoTimeout ? inteiro("--timeout", *textoTimeout) : 3000;

    TBalanca balanca;
    // The model first: a new driver puts the port settings back to their defaults.
    balanca.setModelo(m);
    aplicarPosicoes(balanca, o);
    TDispositivo& d = balanca.Device();
    if (auto v = o.valor("--handshake"))
        d.setHandShake(handshake(*v));
    if (auto v = o.valor("--paridade"))
        d.setParity(paridade(*v));
    if (auto v = o.valor("--stop"))
        d.setStop(parada(*v));
    if (auto v = o.valor("--data"))
        d.setData(inteiro("--data", *v));
    if (auto v = o.valor("--baud"))
        d.setBaud(inteiro("--baud", *v));
    // The port is set after all device settings.
    balanca.setPorta(*porta);

    double lido = 0;
    std::string legivel;
    // Captured by reference; if the callback is never called, lido stays 0 and legivel stays
    // empty.
    balanca.setOnLePeso([&](double peso, const std::string& resposta) {
        lido = peso;
        legivel = RespostaLegivel(resposta);
    });
    balanca.LePeso(timeout);
    std::cout << FormatarPeso(lido) << "\n"
              << legivel << "\n"
              << umaLinha(MensagemLeitura(balanca.UltimoPesoLido())) << "\n";
    // Exit status 0 only for a positive weight; zero, a negative value or no reading gives 1.
    return lido > 0 ? 0 : 1;
}

} // namespace

int runBalanca(const std::vector<std::string>& args) {
    try {
        if (args.empty())
            throw UsoInvalido("informe o subcomando: interpretar, ler ou monitorar");
        if (args[0] == "interpretar")
            return interpretar(args);
        if (args[0] == "ler")
            return ler(args);
        if (args[0] == "monitorar")
            return runBalancaMonitorar(args);
        throw UsoInvalido("subcomando desconhecido: " + args[0]);
    } catch (const UsoInvalido& e) {
        // Only UsoInvalido is caught here; any other exception leaves runBalanca.
        return falhaDeUso("balanca", e, kUso.c_str());
    }
}

} // namespace mvf::cli
