/*
 * Makes the test authority once, as PEM text, and issues server certificates from it on demand.
 * The constructor generates a P-256 key and a self-signed authority certificate and keeps only
 * their PEM texts. Each Server call parses those texts back into OpenSSL objects, makes a new key,
 * and passes a Subject that its Kind has adjusted to Issue. Issue sets the validity, names and
 * extensions and signs the result. Every OpenSSL object is held in a unique_ptr with Freer, so it
 * is released on every exit, including when Check throws.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace varolis::test {
namespace {

constexpr long Day = 24 * 60 * 60;

// One deleter for all three handle types; overloading picks the matching OpenSSL free function for
// each unique_ptr alias below.
struct Freer {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer>;
using Certificate = std::unique_ptr<X509, Freer>;
using Bio = std::unique_ptr<BIO, Freer>;

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificates: ") + what + " failed");
}

Key NewKey()
{
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

// The text is copied out of the memory BIO before the BIO is freed, because the pointer that
// BIO_get_mem_data returns belongs to the BIO.
std::string Pem(const Certificate& certificate)
{
    Bio bio(BIO_new(BIO_s_mem()));
    Check(bio && PEM_write_bio_X509(bio.get(), certificate.get()) == 1, "certificate PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string Pem(const Key& key)
{
    Bio bio(BIO_new(BIO_s_mem()));
    Check(bio && PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// The authority is parsed again on each call because the object keeps only strings, so Server can
// stay const and needs no OpenSSL handles as members.
Certificate CertificateFromPem(const std::string& pem)
{
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Certificate certificate(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    Check(certificate != nullptr, "reading the authority");
    return certificate;
}

Key KeyFromPem(const std::string& pem)
{
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    Check(key != nullptr, "reading the authority's key");
    return key;
}

struct Subject {
    const char* commonName;
    const char* altName;  // subjectAltName value; none for the authority
    long validFrom;       // seconds from now
    long validTo;
    bool authority;
};

// A certificate for `key` with `subject`, signed by `issuer` with `issuerKey`,
// or by its own key when there is no issuer.
Certificate Issue(const Subject& subject, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey)
{
    // Shared by every certificate this process issues, so the authority and each server
    // certificate get distinct serials 1, 2, 3 and so on.
    static long serial = 1;
    Certificate certificate(X509_new());
    X509* x = certificate.get();
    // Version field 2 means an X.509 v3 certificate, which extensions require.
    Check(x != nullptr && X509_set_version(x, 2) == 1, "certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
    // Offsets are seconds from the current time, so -Day to 30 * Day gives a window from yesterday
    // to thirty days ahead.
    X509_gmtime_adj(X509_getm_notBefore(x), subject.validFrom);
    X509_gmtime_adj(X509_getm_notAfter(x), subject.validTo);
    // The public key must be set before the "hash" subject key identifier extension is built,
    // since that identifier is computed from this key.
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(subject.commonName), -1,
                               -1, 0);
    // Without an issuer, issuer name equals subject name, which is what makes the certificate
    // self-signed.
    X509_set_issuer_name(x, issuer != nullptr ? X509_get_subject_name(issuer) : name);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer != nullptr ? issuer : x, x, nullptr, nullptr, 0);
    const auto extend = [&](int nid, const char* value) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        Check(extension != nullptr && X509_add_ext(x, extension, -1) == 1, "certificate extension");
        X509_EXTENSION_free(extension);
    };
    extend(NID_basic_constraints, subject.authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    extend(NID_key_usage, subject.authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    extend(NID_subject_key_identifier, "hash");
    // Only a server certificate gets the serverAuth usage and an alternative name; the authority's
    // altName is null and is never read.
    if (!subject.authority) {
        extend(NID_ext_key_usage, "serverAuth");
        extend(NID_subject_alt_name, subject.altName);
    }
    // With no issuer key the certificate signs itself with its own key.
    Check(X509_sign(x, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return certificate;
}

}  // namespace

bool TestCertificates::Available()
{
    return true;
}

TestCertificates::TestCertificates()
{
    const Key key = NewKey();
    const Certificate authority =
        Issue({"Varolis test authority", nullptr, -Day, 30 * Day, true}, key.get(), nullptr, nullptr);
    authorityPem_ = Pem(authority);
    authorityKeyPem_ = Pem(key);
}

TlsIdentity TestCertificates::Server(Kind kind) const
{
    const Certificate authority = CertificateFromPem(authorityPem_);
    const Key authorityKey = KeyFromPem(authorityKeyPem_);
    const Key key = NewKey();
    // The address is in both the common name and an IP alternative name.
    Subject subject{"127.0.0.1", "IP:127.0.0.1", -Day, 30 * Day, false};
    X509* issuer = authority.get();
    EVP_PKEY* issuerKey = authorityKey.get();
    switch (kind) {
    case Sound:
        break;
    case SelfSigned:
        issuer = nullptr;
        issuerKey = nullptr;
        break;
    case Expired:
        // Ten days ago to one day ago: the whole window lies in the past.
        subject.validFrom = -10 * Day;
        subject.validTo = -Day;
        break;
    case WrongHost:
        subject.commonName = "wrong-host.example";
        subject.altName = "DNS:wrong-host.example";
        break;
    }
    return {Pem(Issue(subject, key.get(), issuer, issuerKey)), Pem(key)};
}

}  // namespace varolis::test
