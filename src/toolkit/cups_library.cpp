/*
 * Opens a shared library by name and major version and fills the function pointers of CupsLibrary
 * from it, one symbol at a time. Failures are gathered as text in problem_, which usable() reads
 * as the verdict, so a caller asks usable() before it calls through a pointer. system() keeps one
 * such object for the whole process, while the constructor lets another library be tried.
 */
#include "cups_library.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace toolkit {

namespace {

class Resolver {
public:
    explicit Resolver(QLibrary& library) : library_(library) {}

    // The pointer type is deduced from the member passed in, so the cast gives the symbol the
    // signature that the header declares for that member. A symbol not found leaves the member
    // null and its name in the list.
    template <class Function> void operator()(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(library_.resolve(name));
        if (!function)
            missing_ << QLatin1String(name);
    }

    QStringList missing() const { return missing_; }

private:
    QLibrary& library_;
    QStringList missing_;
};

} // namespace

const CupsLibrary& CupsLibrary::system()
{
    // Built on the first call, by whichever thread makes it; the language makes other threads wait
    // until it is complete. A failed load is kept too and not tried again.
    static const CupsLibrary loaded(QStringLiteral("cups"), 2);
    return loaded;
}

CupsLibrary::CupsLibrary(const QString& name, int majorVersion)
{
    // Never unloaded: a library that has been opened stays for the rest of the run.
    QLibrary library(name, majorVersion);
    // Returning here leaves every entry point null, with the loader's reason in problem_.
    if (!library.load()) {
        problem_ = QCoreApplication::translate(
                       "CupsLibrary",
                       "Printing is not installed on this computer: the print system's library "
                       "cannot be loaded (%1).",
                       "%1 is the loader's own reason, such as a missing file")
                       .arg(library.errorString());
        return;
    }
    Resolver resolve(library);
    resolve(doRequest, "cupsDoRequest");
    resolve(encryption, "cupsEncryption");
    resolve(freeDests, "cupsFreeDests");
    resolve(getNamedDest, "cupsGetNamedDest");
    resolve(getOption, "cupsGetOption");
    resolve(getResponse, "cupsGetResponse");
    resolve(lastError, "cupsLastError");
    resolve(sendRequest, "cupsSendRequest");
    resolve(server, "cupsServer");
    resolve(user, "cupsUser");
    resolve(writeRequestData, "cupsWriteRequestData");
    resolve(assembleUri, "httpAssembleURI");
    resolve(close, "httpClose");
    resolve(connect, "httpConnect2");
    resolve(error, "httpError");
    resolve(separateUri, "httpSeparateURI");
    resolve(setTimeout, "httpSetTimeout");
    resolve(addInteger, "ippAddInteger");
    resolve(addString, "ippAddString");
    resolve(deleteIpp, "ippDelete");
    resolve(findAttribute, "ippFindAttribute");
    resolve(getInteger, "ippGetInteger");
    resolve(getStatusCode, "ippGetStatusCode");
    resolve(length, "ippLength");
    resolve(newRequest, "ippNewRequest");
    resolve(port, "ippPort");
    // One absent symbol is enough to make the library unusable, even though the other pointers are
    // set. The message names all that are absent, for example "httpConnect2, ippPort".
    if (!resolve.missing().isEmpty())
        problem_ = QCoreApplication::translate(
                       "CupsLibrary",
                       "Printing is not installed properly on this computer: the print system's "
                       "library %1 lacks %2.",
                       "%1 is the library's file, %2 the names of its missing parts")
                       .arg(library.fileName(), resolve.missing().join(QLatin1String(", ")));
}

} // namespace toolkit
