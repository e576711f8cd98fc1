/*
 * Keeps the logged-in user record and the database name as process-wide statics, both behind one
 * mutex. Readers get copies. comUsuario edits a copy without holding the lock and installs it
 * whole, so when two run at once, the copy installed last replaces the other.
 */
#include "data/Tutil.h"

#include "data/PastaEtiquetas.h"
#include "platform/ProgramFolder.h"

#include <mutex>

namespace mvf {

namespace {

std::mutex& userMutex() {
    static std::mutex m;
    return m;
}

TUsuarioLogado& storedUser() {
    static TUsuarioLogado user;
    return user;
}

std::string& storedDatabaseName() {
    static std::string name;
    return name;
}

} // namespace

TUsuarioLogado UsuarioLogado() {
    std::lock_guard<std::mutex> guard(userMutex());
    return storedUser();
}

void Tutil::setUsuario(const TUsuarioLogado& usuario) {
    std::lock_guard<std::mutex> guard(userMutex());
    storedUser() = usuario;
}

void Tutil::comUsuario(const std::function<void(TUsuarioLogado&)>& operacao) {
    TUsuarioLogado usuario = UsuarioLogado();
    try {
        // Runs without the lock, so a slow login does not block readers of UsuarioLogado.
        operacao(usuario);
    } catch (...) {
        // Installs the partly filled copy before rethrowing, so what was read before the failure
        // stays.
        setUsuario(usuario);
        throw;
    }
    setUsuario(usuario);
}

void Tutil::setNomeBanco(const std::string& nome) {
    std::lock_guard<std::mutex> guard(userMutex());
    storedDatabaseName() = nome;
}

std::string Tutil::nomeBanco() {
    std::lock_guard<std::mutex> guard(userMutex());
    return storedDatabaseName();
}

std::filesystem::path Tutil::getPathEtiquetas() {
    // Builds a fresh PastaEtiquetas from programFolder() on every call.
    return PastaEtiquetas(programFolder()).pasta();
}

std::filesystem::path Tutil::getPathEtiquetaBase() {
    return PastaEtiquetas(programFolder()).base();
}

} // namespace mvf
