// The words of a fault (platform/Fault.h) in the user's language, as the
// update dialog shows them: what could not be done, on which file or host,
// then the cause: our words for our own checks, the system's words for its
// errors. Every text that came from elsewhere (a host, a header, Qt's
// description of a request that names its address) is shown through ShownText.
#pragma once

#include "platform/Fault.h"

#include <QCoreApplication>
#include <QString>

namespace varolis {

struct SwapFault;

class FaultWords {
    Q_DECLARE_TR_FUNCTIONS(FaultWords)

public:
    // "cannot fetch from 127.0.0.1:8080: Connection refused"; only the cause
    // when the fault names no file or host ("cannot store the data: …" for a
    // write to a file known by its descriptor alone).
    static QString Text(const Fault& fault);
    // The cause alone: "Connection refused", "untrusted key".
    static QString Cause(const Fault& fault);
    // Why the swap of the program at `target` stopped; when the old program
    // could not be put back from `kept` either, what the user can do.
    static QString SwapText(const SwapFault& fault, const QString& kept, const QString& target);
};

}  // namespace varolis
