// Certificates for the TLS tests, made in memory when a test asks for them: a
// certificate authority of the test's own and server certificates for
// 127.0.0.1 that are sound (issued by that authority), self-signed, expired, or
// issued for another host. Keys are P-256; everything comes out as PEM text.
//
//     const TestCertificates certificates;
//     LocalHttpServer server(certificates.Server(TestCertificates::Sound));
//     ... add certificates.AuthorityPem() to the client's trusted authorities ...
#pragma once

#include "tests/support/LocalHttpServer.h"

#include <string>

namespace varolis::test {

class TestCertificates {
public:
    enum Kind {
        Sound,       // issued by the authority for IP 127.0.0.1, valid now
        SelfSigned,  // for IP 127.0.0.1, valid now, signed by its own key
        Expired,     // issued by the authority for IP 127.0.0.1, ended yesterday
        WrongHost,   // issued by the authority for the name wrong-host.example only
    };

    // Whether this build of the tests can make certificates and serve HTTPS:
    // both need OpenSSL, which the Windows build of the tests has not. A test
    // of HTTPS skips itself (with UnavailableReason) when it cannot.
    static bool Available();
    static constexpr const char* UnavailableReason =
        "the tests' HTTPS server and certificates need OpenSSL, which this build of the tests has not";

    // Makes the authority; throws std::runtime_error when OpenSSL fails. Where
    // certificates are not Available(), makes nothing.
    TestCertificates();

    // The authority's certificate, for the client's list of trusted authorities.
    const std::string& AuthorityPem() const { return authorityPem_; }
    // A new server certificate and its key.
    TlsIdentity Server(Kind kind) const;

private:
    std::string authorityPem_;
    std::string authorityKeyPem_;
};

}  // namespace varolis::test
