#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mvf::cli {

// Bad command-line use: the command prints the message with its usage text and exits with 2.
struct UsoInvalido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An option a command accepts; only a repeatable one may be given more than once.
struct Opcao {
    Opcao(const char* nome, bool repetivel = false) : nome(nome), repetivel(repetivel) {}
    std::string_view nome;
    bool repetivel;
};

// The options of one command line, read as "--nome valor" or "--nome=valor".
class Opcoes {
public:
    bool tem(const std::string& nome) const { return valores_.count(nome) != 0; }
    // The value given (the last one of a repeatable option).
    std::optional<std::string> valor(const std::string& nome) const;
    // Every value of the option, in the order given.
    const std::vector<std::string>& todos(const std::string& nome) const;

    void acrescentar(const std::string& nome, std::string valor) {
        valores_[nome].push_back(std::move(valor));
    }

private:
    std::map<std::string, std::vector<std::string>> valores_;
};

// Unknown, repeated or valueless options and missing required ones are UsoInvalido, in that
// order of checking.
Opcoes lerOpcoes(const std::vector<std::string>& args, std::initializer_list<Opcao> conhecidas,
                 std::initializer_list<const char*> obrigatorias = {});

// Prints "mvf <comando>: <mensagem>" and the usage text on stderr; returns the usage exit code.
int falhaDeUso(const std::string& comando, const UsoInvalido& erro, const char* uso);

} // namespace mvf::cli
