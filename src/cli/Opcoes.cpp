/*
 * Parses "--nome valor" and "--nome=valor" arguments against a command's list of known options and
 * stores each value in order, per name, in Opcoes. lerOpcoes throws UsoInvalido on the first
 * problem it finds. A command catches that and hands it to falhaDeUso, which prints the message
 * and the usage text and returns exit code 2.
 */
#include "cli/Opcoes.h"

#include <algorithm>
#include <iostream>

namespace mvf::cli {

std::optional<std::string> Opcoes::valor(const std::string& nome) const {
    const auto it = valores_.find(nome);
    if (it == valores_.end())
        return std::nullopt;
    // A name is present only after acrescentar has added a value, so back() always has an element.
    return it->second.back();
}

const std::vector<std::string>& Opcoes::todos(const std::string& nome) const {
    // A static empty vector lets an absent name still return a reference.
    static const std::vector<std::string> nenhum;
    const auto it = valores_.find(nome);
    return it == valores_.end() ? nenhum : it->second;
}

Opcoes lerOpcoes(const std::vector<std::string>& args, std::initializer_list<Opcao> conhecidas,
                 std::initializer_list<const char*> obrigatorias) {
    Opcoes opcoes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string nome = args[i];
        std::optional<std::string> valor;
        // Only arguments starting with "--" are split, at the first '='. For example,
        // "--saida=a=b.pdf" gives the name "--saida" and the value "a=b.pdf".
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome = nome.substr(0, igual);
        }
        const auto opcao = std::find_if(conhecidas.begin(), conhecidas.end(),
                                        [&](const Opcao& o) { return o.nome == nome; });
        // Any argument that is not a known option, including a bare value with no option before
        // it, is rejected here with the argument as typed.
        if (opcao == conhecidas.end())
            throw UsoInvalido("opção desconhecida: " + args[i]);
        if (!valor) {
            if (i + 1 >= args.size())
                throw UsoInvalido("falta o valor de " + nome);
            // The next argument is taken as the value even if it starts with "--". "--modelo
            // --saida" gives --modelo the value "--saida".
            valor = args[++i];
        }
        // This is checked only once the value has been read, so a repeated option with no value is
        // reported as lacking a value.
        if (!opcao->repetivel && opcoes.tem(nome))
            throw UsoInvalido(nome + " informado mais de uma vez");
        opcoes.acrescentar(nome, std::move(*valor));
    }
    // Required options are checked only after every argument has been parsed.
    for (const char* obrigatoria : obrigatorias)
        if (!opcoes.tem(obrigatoria))
            throw UsoInvalido(std::string("falta ") + obrigatoria);
    return opcoes;
}

int falhaDeUso(const std::string& comando, const UsoInvalido& erro, const char* uso) {
    std::cerr << "mvf " << comando << ": " << erro.what() << "\n" << uso;
    return 2;
}

} // namespace mvf::cli
