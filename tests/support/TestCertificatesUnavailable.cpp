// TestCertificates where the tests are built without OpenSSL (Windows): no
// certificates, and Available() says so, so that the tests of HTTPS skip.
#include "tests/support/TestCertificates.h"

namespace varolis::test {

bool TestCertificates::Available()
{
    return false;
}

TestCertificates::TestCertificates() = default;

TlsIdentity TestCertificates::Server(Kind) const
{
    return {};
}

}  // namespace varolis::test
