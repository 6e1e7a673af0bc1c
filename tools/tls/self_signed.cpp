/*
 * Makes a P-256 key and a certificate signed with that same key, and returns both as PEM text.
 * Describe fills in the name, dates and extensions before MakeSelfSigned signs, because the
 * signature covers them. OpenSSL reports failure through return values; Check and Own turn these
 * into one exception, and the owning pointers free whatever was already made.
 */
#include "tls/self_signed.h"

#include <memory>
#include <random>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace vantoro::tls {
namespace {

constexpr long DAY_SECONDS = 24 * 60 * 60;

// Takes OpenSSL's numbers and pointers alike, since 0 and null both convert to false.
void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a self-signed certificate");
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* made, Free free) {
    Check(made);
    return {made, free};
}

void AddExtension(X509* certificate, int id, const char* value) {
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    // X509_add_ext stores a copy, so the extension is still freed here. The -1 appends it.
    Check(X509_add_ext(certificate, extension.get(), -1));
}

void Describe(X509* certificate) {
    Check(X509_set_version(certificate, X509_VERSION_3));
    // Adding one keeps the serial number from being zero.
    const auto serial = std::random_device()() + 1L;
    Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial));
    // Starts a day in the past, so a client whose clock runs somewhat behind still accepts the
    // certificate.
    Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY_SECONDS));
    Check(X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * DAY_SECONDS));

    // Trusted certificates are looked up by name, so each has its own.
    const auto title = "Vantoro loopback " + std::to_string(serial);
    // This name still belongs to the certificate: the entry added below changes the subject in
    // place, and it must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* letters = reinterpret_cast<const unsigned char*>(title.c_str());
    Check(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, letters, -1, -1, 0));
    // Copies the name, so it must come after the entry is added. Equal subject and issuer mark the
    // certificate as self-issued.
    Check(X509_set_issuer_name(certificate, name));

    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
}

template <class Write>
std::string ToText(Write write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(memory.get()));
    char* text = nullptr;
    // `text` points into the BIO's own buffer, which has no closing NUL, so it is copied by length
    // before `memory` is freed.
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, text + length};
}

}  // namespace

Identity MakeSelfSigned() {
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    Describe(certificate.get());
    Check(X509_set_pubkey(certificate.get(), key.get()));
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()));
    // The key is written without a cipher, so its PEM text is not encrypted.
    return {ToText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
            ToText([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), {}, {}, 0, {}, {}); })};
}

}  // namespace vantoro::tls
