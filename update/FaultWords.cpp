/*
 * Turns a Fault into one line of words for the update dialog. Text picks a phrase from what was
 * being done and on what, and appends the reason that Cause gives. SwapText wraps the fault of the
 * swap step that was not reached, and adds the fault of a failed undo. Cause prefers the fault's
 * own cause text, then the words for the known refusal categories, then the error code's own
 * message. Every file name, host or system text goes through Shown before it is put in a line.
 */
#include "update/FaultWords.h"

#include "platform/RegularFile.h"
#include "platform/ReplaceableFile.h"
#include "update/Download.h"
#include "update/FileReplacement.h"
#include "update/ShownText.h"
#include "update/Signature.h"

#include <QFileInfo>

namespace varolis {
namespace {

// The longest file name, host or system description a line shows.
constexpr std::size_t ShownPartLimit = 200;

// Passes each part through ShownText with the 200 limit and reads the result as UTF-8, so file
// names, hosts and system descriptions all share one bound.
QString Shown(const std::string& text)
{
    return QString::fromUtf8(ShownText(text, ShownPartLimit));
}

}  // namespace

QString FaultWords::Text(const Fault& fault)
{
    // Tested before Cause and before the empty-subject case, so this refusal gets its own sentence
    // whatever the fault's doing is.
    if (fault.code == ReplaceRefusal::ChangedSinceQuestion) {
        return tr("%1 changed since the question; nothing was replaced").arg(Shown(fault.subject));
    }
    const QString cause = Cause(fault);
    // A Check fault shows only its reason, with no subject or action, for example "refused (bad
    // signature)".
    if (fault.doing == Doing::Check) {
        return tr("refused (%1)").arg(cause);
    }
    // With no subject, a Write reads "cannot store the data: …" and any other doing shows the
    // reason alone. If the cause is empty as well, the text is empty.
    if (fault.subject.empty()) {
        // A file known by its descriptor alone.
        return fault.doing == Doing::Write ? tr("cannot store the data: %1").arg(cause) : cause;
    }
    // Placed after the empty-subject test, so this refusal without a subject falls back to Cause's
    // shorter wording.
    if (fault.code == ReplaceRefusal::OwnedByAnotherUser) {
        return tr("%1 belongs to another user, and only its owner may replace it in this folder")
            .arg(Shown(fault.subject));
    }
    if (fault.code == ReplaceRefusal::FolderOpenToOthers) {
        return tr("other users can write in the folder %1, so they could change the program; nothing was changed")
            .arg(Shown(fault.subject));
    }
    // Both are made once, before the switch. Only Rename, Link and Copy use `other`.
    const QString subject = Shown(fault.subject);
    const QString other = Shown(fault.other);
    QString action;
    // Doing::Check never reaches here, because it returned above. Its case leaves the action
    // empty.
    switch (fault.doing) {
    case Doing::Open:
        action = tr("cannot open %1").arg(subject);
        break;
    case Doing::Examine:
        action = tr("cannot examine %1").arg(subject);
        break;
    case Doing::Read:
        action = tr("cannot read %1").arg(subject);
        break;
    case Doing::Create:
        action = tr("cannot create %1").arg(subject);
        break;
    case Doing::AddToFolder:
        action = tr("cannot add files to the folder %1").arg(subject);
        break;
    case Doing::Write:
        action = tr("cannot write %1").arg(subject);
        break;
    case Doing::Sync:
        action = tr("cannot write %1 through to the disk").arg(subject);
        break;
    case Doing::SetPermissions:
        action = tr("cannot set the permissions of %1").arg(subject);
        break;
    case Doing::Rename:
        action = tr("cannot rename %1 to %2").arg(subject, other);
        break;
    case Doing::Link:
        action = tr("cannot link %1 to %2").arg(subject, other);
        break;
    case Doing::Copy:
        action = tr("cannot copy %1 to %2").arg(subject, other);
        break;
    case Doing::Remove:
        action = tr("cannot delete %1").arg(subject);
        break;
    case Doing::Lock:
        action = tr("cannot lock %1").arg(subject);
        break;
    case Doing::Start:
        action = tr("cannot start %1").arg(subject);
        break;
    case Doing::Request:
        action = tr("cannot fetch from %1").arg(subject);
        break;
    case Doing::Receive:
        action = tr("the transfer from %1 failed").arg(subject);
        break;
    case Doing::Check:
        break;
    }
    //: What could not be done, then why: "cannot open /opt/varolis: Permission denied".
    return cause.isEmpty() ? action : tr("%1: %2").arg(action, cause);
}

// `kept` is the name the old program was moved to and `target` is the program's own name. Both are
// used only when an undo fault is present.
QString FaultWords::SwapText(const SwapFault& fault, const QString& kept, const QString& target)
{
    QString text;
    // Both early steps share the "prepare" wording. A value outside these four cases leaves the
    // text empty.
    switch (fault.unreached) {
    case SwapStep::NewFileReady:
    case SwapStep::EarlierKeptGone:
        text = tr("cannot prepare the new program: %1");
        break;
    case SwapStep::OldFileKept:
        text = tr("cannot keep the old program: %1");
        break;
    case SwapStep::NewFileInPlace:
        text = tr("cannot put the new program in place: %1");
        break;
    }
    // Fills the step's phrase with the main fault, for example "cannot put the new program in
    // place: cannot rename A to B: Permission denied".
    text = text.arg(Text(fault.fault));
    // With an undo fault, the target's existence decides the wording. If the target exists, only
    // the kept copy is left over. If it is missing, the user is told the rename that puts it back,
    // for example "…; the old program could not be put back either (Y): rename K to T". Without an
    // undo fault nothing is added.
    if (fault.undo && QFileInfo::exists(target)) {
        // The program stayed in place; only its kept name is left over.
        text += tr("; %1 is left over (%2)").arg(kept, Text(*fault.undo));
    } else if (fault.undo) {
        //: %1 says why the undo failed; %2 is where the old program is now, %3 its own name.
        text += tr("; the old program could not be put back either (%1): rename %2 to %3")
                    .arg(Text(*fault.undo), kept, target);
    }
    return text;
}

// Order of preference: the fault's own cause text, then the four refusal categories, then the
// code's message. A network error's cause holds Qt's description, so that description wins over
// the code.
QString FaultWords::Cause(const Fault& fault)
{
    const std::error_category& category = fault.code.category();
    const int code = fault.code.value();
    if (!fault.cause.empty()) {
        return Shown(fault.cause);
    }
    // A value outside an enum's cases leaves its switch without returning and falls through to the
    // later checks, ending at the code's message.
    if (category == SignatureRefusalCategory()) {
        switch (static_cast<SignatureRefusal>(code)) {
        case SignatureRefusal::NoTrustedKey:
            return tr("no trusted key");
        case SignatureRefusal::BadTrustedKey:
            return tr("bad trusted key");
        case SignatureRefusal::NoSignature:
            return tr("no signature");
        case SignatureRefusal::DamagedSignature:
            return tr("damaged signature");
        case SignatureRefusal::LegacySignature:
            return tr("legacy signature");
        case SignatureRefusal::UntrustedKey:
            return tr("untrusted key");
        case SignatureRefusal::BadSignature:
            return tr("bad signature");
        case SignatureRefusal::BadTrustedComment:
            return tr("bad trusted comment");
        case SignatureRefusal::OtherProgram:
            return tr("signed for another program");
        case SignatureRefusal::OtherVersion:
            return tr("signed for another version");
        case SignatureRefusal::FileVersionDiffers:
            return tr("file version differs");
        case SignatureRefusal::NotPlainFile:
            return tr("not a plain file");
        }
    }
    if (category == FileRefusalCategory()) {
        switch (static_cast<FileRefusal>(code)) {
        case FileRefusal::IsFolder:
            return tr("it is a folder");
        case FileRefusal::IsNamedPipe:
            return tr("it is a named pipe");
        case FileRefusal::IsSocket:
            return tr("it is a socket");
        case FileRefusal::IsDevice:
            return tr("it is a device");
        case FileRefusal::NotRegular:
            return tr("it is not a regular file");
        case FileRefusal::TooLarge:
            return tr("it is too large");
        case FileRefusal::EndOfFile:
            return tr("the file ends too soon");
        }
    }
    if (category == ReplaceRefusalCategory()) {
        switch (static_cast<ReplaceRefusal>(code)) {
        case ReplaceRefusal::OwnedByAnotherUser:
            return tr("only its owner may replace it in this folder");
        case ReplaceRefusal::FolderOpenToOthers:
            return tr("other users can write in the folder");
        case ReplaceRefusal::ChangedSinceQuestion:
            return tr("changed since the question");
        }
    }
    // Only this category reads `fault.other`, and only for BadContentLength.
    if (category == TransferRefusalCategory()) {
        switch (static_cast<TransferRefusal>(code)) {
        case TransferRefusal::NoAddress:
            return tr("no address");
        case TransferRefusal::NotHttp:
            return tr("not an http or https address");
        case TransferRefusal::NoAnswer:
            return tr("the server did not answer");
        case TransferRefusal::StoppedSending:
            return tr("the server stopped sending");
        case TransferRefusal::ShortBody:
            return tr("the server sent less than it announced");
        case TransferRefusal::TooManyRedirects:
            return tr("too many redirects");
        case TransferRefusal::RedirectToHttp:
            return tr("redirect from https to http refused");
        case TransferRefusal::RedirectNotHttp:
            return tr("redirect to an address that is not http or https");
        case TransferRefusal::TooLarge:
            return tr("larger than the update accepts");
        case TransferRefusal::BadContentLength:
            // The rejected header value travels in `fault.other` and is bounded like any shown
            // part.
            return tr("the server sent an invalid Content-Length \"%1\"").arg(Shown(fault.other));
        }
    }
    // No cause and no error (value 0) gives an empty reason, so Text shows the action alone with
    // no trailing colon.
    if (!fault.code) {
        return {};
    }
    // The system's words, and the answer's status as HTTP writes it.
    return Shown(fault.code.message());
}

}  // namespace varolis
