/*
 * Sends GET and POST requests to the ERP server through libcurl and returns the status code and
 * body, or raises ErpTransportError when no answer arrives. execute makes a new easy handle for
 * each call and attaches the headers, a body writer capped at the configured size, and a progress
 * hook that ends a transfer left idle for the read time-out. Both callbacks share one Transfer
 * record on the stack. TraduzirErroConexao and MensagemDeErroErp turn transport and server
 * failures into messages for the user.
 */
#include "data/ErpClient.h"

#include "core/Trim.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace mvf {

namespace {

// curl_global_init must run once before any handle exists, and call_once keeps that true when
// several threads send their first request at the same time.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    // Read time-out: no byte moved either way for this long ends the exchange.
    std::chrono::milliseconds idleLimit{30000};
    // -1 never equals a byte count, so the first progress call always counts as movement and sets
    // lastMove.
    curl_off_t lastTotal = -1;
    std::chrono::steady_clock::time_point lastMove;
    bool timedOut = false;
};

// A change in the bytes moved, down plus up, restarts the idle clock, and returning 1 makes curl
// abort the transfer. With a 30000 ms limit and totals stuck from t = 0 s, the first call at or
// after t = 30 s stops it.
int watchIdle(void* userdata, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* transfer = static_cast<Transfer*>(userdata);
    auto now = std::chrono::steady_clock::now();
    curl_off_t total = dlnow + ulnow;
    if (total != transfer->lastTotal) {
        transfer->lastTotal = total;
        transfer->lastMove = now;
        return 0;
    }
    if (now - transfer->lastMove >= transfer->idleLimit) {
        transfer->timedOut = true;
        return 1;
    }
    return 0;
}

// Returning fewer bytes than offered makes curl fail with a write error, and tooLarge tells
// execute the real cause. With a limit of 1000 and 900 bytes held, a 200-byte chunk is refused
// whole.
size_t writeBody(char* data, size_t size, size_t count, void* userdata) {
    auto* transfer = static_cast<Transfer*>(userdata);
    size_t n = size * count;
    if (transfer->body.size() + n > transfer->limit) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, n);
    return n;
}

// Adds the certificates of the configured PEM file to the default trust store.
CURLcode addExtraCa(CURL*, void* sslctx, void* userdata) {
    const auto* file = static_cast<const std::string*>(userdata);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(file->c_str(), "r"), &BIO_free);
    if (!bio)
        return CURLE_SSL_CACERT_BADFILE;
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx));
    int added = 0;
    // The loop ends at end of file or at the first block that can't be read, and a file with no
    // readable certificate fails the handshake.
    while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, cert); // a certificate already present is not an error
        X509_free(cert);
        ++added;
    }
    return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

} // namespace

ErpConfig ErpConfig::fromEnvironment() {
    ErpConfig config;
    if (const char* url = std::getenv("MARIVELTA_ERP_URL"); url && *url)
        config.baseUrl = url;
    if (const char* ca = std::getenv("MARIVELTA_ERP_CA"); ca && *ca)
        config.caFile = ca;
    return config;
}

std::string ErpClient::url(const std::string& resource) const {
    std::string base = config_.baseUrl;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/" + resource;
}

ErpResposta ErpClient::get(const std::string& resource, const std::string& token,
                           const std::string& accept) const {
    return execute(false, resource, nullptr, token, accept);
}

ErpResposta ErpClient::post(const std::string& resource, const std::string& jsonBody,
                            const std::string& token, const std::string& accept) const {
    return execute(true, resource, &jsonBody, token, accept);
}

ErpResposta ErpClient::execute(bool post, const std::string& resource, const std::string* body,
                               const std::string& token, const std::string& accept) const {
    initCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw ErpTransportError("não foi possível criar a requisição");

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    // Each append goes through release and reset so the list stays owned by headers and is freed
    // however execute exits.
    auto addHeader = [&headers](const std::string& name, const std::string& value) {
        // A header with a blank name or value is skipped, as the original client did.
        if (trimView(name, Blanks::Whitespace).empty() || trimView(value, Blanks::Whitespace).empty())
            return;
        std::string line = name + ": " + value;
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    addHeader("Accept", accept);
    addHeader("Accept-Charset", "utf-8, *;q=0.8");
    addHeader("token", token);
    if (post)
        addHeader("Content-Type", "application/json");
    // An empty "Expect:" stops curl from sending Expect: 100-continue with a POST and then waiting
    // for the server's go-ahead.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    Transfer transfer;
    transfer.limit = config_.maxBodyBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::string address = url(resource);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, config_.connectTimeoutMs);
    // The read time-out is enforced by watchIdle, not by a curl option, so only idle time counts
    // and not the length of the whole transfer.
    transfer.idleLimit = std::chrono::milliseconds(config_.readTimeoutMs);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, watchIdle);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // A redirect must not step down from HTTPS.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    if (!config_.caFile.empty()) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, addExtraCa);
        // config_.caFile is passed by address and read by addExtraCa during the handshake, so it
        // must stay alive for the whole request.
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &config_.caFile);
    }
    if (post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // POSTFIELDS does not copy the data, so the caller's body must outlive curl_easy_perform.
        // The explicit size sends the body whole even if it contains a zero byte.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        // These flags are checked before curl's text because the aborts they cause read only as a
        // generic write or callback error. A limit of 5242880 bytes reads as 5 MB.
        if (transfer.tooLarge)
            throw ErpTransportError("a resposta do servidor passou de " +
                                    std::to_string(config_.maxBodyBytes / (1024 * 1024)) + " MB");
        if (transfer.timedOut)
            throw ErpTransportError("tempo de leitura esgotado (" + std::to_string(config_.readTimeoutMs) +
                                    " ms)");
        std::string detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        throw ErpTransportError(detail);
    }
    ErpResposta resposta;
    // An HTTP error status is not a failure here: the caller gets a 404 or 500 together with its
    // body.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.status);
    resposta.body = std::move(transfer.body);
    return resposta;
}

// Only a message whose first word after trimming is exactly "REST" becomes the network text. "REST
// request failed" matches and "RESTful" does not, and a text with no space counts whole as its
// first word.
std::string TraduzirErroConexao(const std::string& mensagem) {
    std::string text = trim(mensagem, Blanks::Whitespace);
    std::string firstWord = text.substr(0, text.find(' '));
    if (firstWord == "REST")
        return "falha na conexão com o servidor, verifique sua rede!";
    return mensagem;
}

std::string MensagemDeErroErp(const ErpResposta& resposta) {
    auto json = nlohmann::json::parse(resposta.body, nullptr, false);
    if (json.is_object()) {
        auto it = json.find("Message");
        if (it != json.end() && it->is_string())
            return it->get<std::string>();
        // A number or boolean Message is shown in its JSON spelling, so 42 gives "42". A body that
        // isn't JSON, or any other kind of Message, gives "Erro 500 na resposta do servidor" for
        // status 500.
        if (it != json.end() && !it->is_null() && !it->is_object() && !it->is_array())
            return it->dump();
    }
    return "Erro " + std::to_string(resposta.status) + " na resposta do servidor";
}

} // namespace mvf
