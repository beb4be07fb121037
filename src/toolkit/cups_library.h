#pragma once

#include <QString>
#include <cups/cups.h>

namespace toolkit {

// The print system's library, opened when a page is first sent rather than at start, so that a
// run that never prints never maps it. Its header gives the types and the constants; every call
// goes through the entry points resolved here.
class CupsLibrary {
public:
    // libcups.so.2, opened on first use and kept for the rest of the run.
    static const CupsLibrary& system();

    CupsLibrary(const QString& name, int majorVersion);

    bool usable() const { return problem_.isEmpty(); }
    // Why the library cannot be used, for the pupil's box; empty when it can.
    QString problem() const { return problem_; }

    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsGetResponse) getResponse = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsSendRequest) sendRequest = nullptr;
    decltype(&::cupsServer) server = nullptr;
    decltype(&::cupsUser) user = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::httpAssembleURI) assembleUri = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpError) error = nullptr;
    decltype(&::httpSeparateURI) separateUri = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::ippAddInteger) addInteger = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippGetStatusCode) getStatusCode = nullptr;
    decltype(&::ippLength) length = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippPort) port = nullptr;

private:
    QString problem_;
};

} // namespace toolkit
