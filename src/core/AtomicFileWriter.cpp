/*
 * Writes a file through a temporary file beside it. The constructor rejects a folder or a
 * write-protected target and opens a temporary file under a random name in the same folder. write
 * and close check the stream after each step, and commit hands the finished file to replaceFile.
 * Every failure goes through fail: it removes the temporary file, marks the writer as committed so
 * the destructor does nothing more, and throws FileWriteError naming the target. A writer
 * destroyed without commit removes its temporary file.
 */
#include "core/AtomicFileWriter.h"

#include "core/FileWriteError.h"
#include "platform/base/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <random>

namespace mvf {

namespace fs = std::filesystem;

namespace {

// An errno of 0 means the stream failed without the system reporting a cause, so a general message
// is used. Codes with no Portuguese text fall back to strerror.
std::string reasonFromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "acesso negado";
    case ENOENT:
    case ENOTDIR:
        return "a pasta não existe";
    case ENOSPC:
        return "não há espaço no disco";
    case EROFS:
        return "o disco é somente leitura";
    case EISDIR:
        return "existe uma pasta com esse nome";
    case 0:
        return "erro de gravação";
    default:
        return std::strerror(error);
    }
}

// The temporary file stays in the target's folder so that replacing the target is a rename within
// one file system. For example, the target "x.txt" gives "x.txt.mvf-<tag>.tmp".
fs::path temporaryBeside(const fs::path& target) {
    std::random_device random;
    const auto tag = std::to_string(random()) + std::to_string(random() % 100000);
    fs::path name = target.filename();
    name += ".mvf-" + tag + ".tmp";
    return target.parent_path() / name;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(fs::path target) : target_(std::move(target)) {
    std::error_code ec;
    // The error code is ignored: a target that does not exist has a not-found status and passes
    // both checks.
    const fs::file_status status = fs::status(target_, ec);
    if (fs::is_directory(status))
        throw FileWriteError(target_, "existe uma pasta com esse nome");
    // A write-protected file stays protected: the rename would silently replace it.
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw FileWriteError(target_, "o arquivo é somente leitura");
    // Up to five names are tried, and a name that already exists is skipped so that no existing
    // file is truncated.
    for (int attempt = 0; attempt < 5 && !out_.is_open(); ++attempt) {
        temporary_ = temporaryBeside(target_);
        if (fs::exists(temporary_, ec))
            continue;
        // Cleared so that the errno read after the loop reflects the open attempt.
        errno = 0;
        out_.open(temporary_, std::ios::binary | std::ios::trunc);
    }
    if (!out_.is_open()) {
        const int error = errno;
        temporary_.clear();
        throw FileWriteError(target_, reasonFromErrno(error));
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    // fail also sets committed_, so a writer that has already failed does not clean up twice.
    if (!committed_)
        discard();
}

void AtomicFileWriter::write(std::string_view bytes) {
    errno = 0;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_)
        fail(reasonFromErrno(errno));
}

void AtomicFileWriter::close() {
    // A second call, such as commit after an explicit close, does nothing.
    if (!out_.is_open())
        return;
    errno = 0;
    // The flush is separate so that a write error is reported before the file is closed.
    out_.flush();
    if (!out_)
        fail(reasonFromErrno(errno));
    out_.close();
    if (out_.fail())
        fail(reasonFromErrno(errno));
}

void AtomicFileWriter::commit() {
    close();
    std::string reason;
    // replaceFile fills reason on failure; fail then removes the temporary file and throws.
    if (!replaceFile(temporary_, target_, reason))
        fail(reason);
    committed_ = true;
}

// If write or commit throws, fail has already removed the temporary file and the target is
// unchanged.
void AtomicFileWriter::writeFile(const fs::path& target, std::string_view bytes) {
    AtomicFileWriter writer(target);
    writer.write(bytes);
    writer.commit();
}

// Cannot throw, so it is usable from the destructor; a failed removal is ignored through the error
// code.
void AtomicFileWriter::discard() noexcept {
    if (out_.is_open())
        out_.close();
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
    }
}

void AtomicFileWriter::fail(const std::string& reason) {
    discard();
    committed_ = true; // nothing left to clean up
    throw FileWriteError(target_, reason);
}

} // namespace mvf
