#include "cups_printer.h"

#include "cups_library.h"

#include <QThread>
#include <QTimer>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace toolkit {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Outcome = CupsResult::Outcome;

// How long a job that the print system took is watched for a failure.
constexpr milliseconds watchTime{3000};
constexpr milliseconds watchStep{200};
// How long a job given up on may take to be cancelled, on top of the talk's own bound.
constexpr milliseconds cancelBound{2000};
// The GUI's own limit, should the print system's library wait longer than it was told to.
constexpr milliseconds giveUpAfter = printerAnswerBound + cancelBound + milliseconds{2000};

// A fixed point on the steady clock, so a change of the computer's time neither stretches nor
// shortens it.
struct Deadline {
    Clock::time_point at;

    bool passed() const { return Clock::now() >= at; }
    int millisecondsLeft() const
    {
        // Clamped at 0, since the difference turns negative once the point has passed.
        return int(std::max<Clock::rep>(
            0, std::chrono::duration_cast<milliseconds>(at - Clock::now()).count()));
    }
};

// Every wait of the connection ends once the deadline has passed.
int keepWaiting(http_t*, void* deadline)
{
    // The library takes 0 as "give up" and 1 as "wait for another interval".
    return static_cast<const Deadline*>(deadline)->passed() ? 0 : 1;
}

// The deleters carry the library because its functions are reached only through its pointers.
// unique_ptr skips the deleter when it holds null, so a talk over an unusable library ends without
// calling a null entry point.
struct CloseConnection {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->close(http); }
};
struct DeleteIpp {
    const CupsLibrary* cups;
    void operator()(ipp_t* ipp) const { cups->deleteIpp(ipp); }
};
struct FreeDest {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->freeDests(1, dest); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;
using Ipp = std::unique_ptr<ipp_t, DeleteIpp>;
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;

// A job that a talk gave up on, as the print system knows it.
struct GivenUpJob {
    QByteArray uri;      // the queue's
    QByteArray resource; // where its requests go
    int id = 0;
};

// The jobs given up on whose cancel went unheard, for the next talk to cancel before it sends
// its own page: a print system that comes back would otherwise print both the page the pupil
// was told may still come out and the page of the pupil's next try.
class UncancelledJobs {
public:
    static void add(GivenUpJob job)
    {
        const std::lock_guard lock(mutex());
        jobs().append(std::move(job));
    }
    static QList<GivenUpJob> take()
    {
        const std::lock_guard lock(mutex());
        return std::exchange(jobs(), {});
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QList<GivenUpJob>& jobs()
    {
        static QList<GivenUpJob> j;
        return j;
    }
};

// One talk with the print system about one page, every request of it held to one deadline.
class PrintSystemTalk {
public:
    PrintSystemTalk(const CupsLibrary& cups, milliseconds bound)
        : cups_(cups), deadline_{Clock::now() + bound}, http_(nullptr, {&cups}),
          dest_(nullptr, {&cups})
    {
    }

    CupsResult send(const QByteArray& pdf);

private:
    bool connect();
    bool timedOut() const { return deadline_.passed() || cups_.error(http_.get()) == ETIMEDOUT; }
    Ipp held(ipp_t* ipp) const { return Ipp(ipp, {&cups_}); }
    Outcome whyNotSent() const;
    Outcome stateBeforeSending() const;
    bool findQueueAddress();
    Outcome printJob(const QByteArray& pdf);
    Outcome watchJob();
    enum class About { Printer, Job };
    std::optional<int> ask(About about, const char* attribute);
    bool cancel(const GivenUpJob& job);
    void cancelGivenUpJob();
    void cancelJobsGivenUpBefore();
    ipp_t* request(ipp_op_t operation, const QByteArray& uri, int jobId = 0) const;
    const char* option(const char* name) const;

    // The connection is given the address of deadline_, so deadline_ stands before http_ and is
    // destroyed after it, and the talk must not be moved while connected.
    const CupsLibrary& cups_;
    Deadline deadline_;
    Connection http_;
    Dest dest_;
    QByteArray uri_;
    QByteArray resource_;
    int jobId_ = 0;
};

bool PrintSystemTalk::connect()
{
    int cancel = 0;
    http_.reset(cups_.connect(cups_.server(), cups_.port(), nullptr, AF_UNSPEC, cups_.encryption(),
                              1, deadline_.millisecondsLeft(), &cancel));
    if (!http_)
        return false;
    // The callback is asked after each quarter of a second without data, so a wait can outlast the
    // deadline by about that much.
    cups_.setTimeout(http_.get(), 0.25, keepWaiting, &deadline_);
    return true;
}

const char* PrintSystemTalk::option(const char* name) const
{
    return cups_.getOption(name, dest_->num_options, dest_->options);
}

// A request about the queue, or about one of its jobs.
ipp_t* PrintSystemTalk::request(ipp_op_t operation, const QByteArray& uri, int jobId) const
{
    ipp_t* r = cups_.newRequest(operation);
    cups_.addString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups_.addString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                    cups_.user());
    if (jobId != 0)
        cups_.addInteger(r, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    return r;
}

// An option the queue does not give counts as no objection. A printer-state of "5" is stopped and
// gives Paused; "3", idle, lets the page go on.
Outcome PrintSystemTalk::stateBeforeSending() const
{
    const char* accepting = option("printer-is-accepting-jobs");
    if (accepting && qstrcmp(accepting, "false") == 0)
        return Outcome::NotAccepting;
    const char* state = option("printer-state");
    if (state && atoi(state) == IPP_PSTATE_STOPPED)
        return Outcome::Paused;
    return Outcome::Printed;
}

Outcome PrintSystemTalk::printJob(const QByteArray& pdf)
{
    const Ipp job = held(request(IPP_OP_PRINT_JOB, uri_));
    cups_.addString(job.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Tallowmere");
    cups_.addString(job.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                    "application/pdf");
    // The length of the body is that of the request and the page together.
    const size_t length = cups_.length(job.get()) + size_t(pdf.size());
    if (cups_.sendRequest(http_.get(), job.get(), resource_.constData(), length) !=
            HTTP_STATUS_CONTINUE ||
        cups_.writeRequestData(http_.get(), pdf.constData(), size_t(pdf.size())) !=
            HTTP_STATUS_CONTINUE)
        return whyNotSent();
    const Ipp response = held(cups_.getResponse(http_.get(), resource_.constData()));
    // Silence once the whole page has gone may mean the print system has taken it.
    if (!response)
        return timedOut() ? Outcome::NoAnswerAfterSending : whyNotSent();
    const ipp_status_t status = cups_.getStatusCode(response.get());
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return Outcome::NotAccepting;
    ipp_attribute_t* id = cups_.findAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE || !id)
        return Outcome::Failed;
    jobId_ = cups_.getInteger(id, 0);
    return Outcome::Printed;
}

// The deadline is looked at first, since a wait cut short would otherwise be taken for a plain
// failure.
Outcome PrintSystemTalk::whyNotSent() const
{
    if (timedOut())
        return Outcome::NoAnswer;
    return cups_.lastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? Outcome::NotAccepting
                                                                    : Outcome::Failed;
}

// One enum attribute of the printer or the job, or nothing when the print system gave none.
std::optional<int> PrintSystemTalk::ask(About about, const char* attribute)
{
    // A request begun after the deadline would only wait out the library's own retries.
    if (deadline_.passed())
        return std::nullopt;
    Ipp asked = about == About::Job ? held(request(IPP_OP_GET_JOB_ATTRIBUTES, uri_, jobId_))
                                    : held(request(IPP_OP_GET_PRINTER_ATTRIBUTES, uri_));
    cups_.addString(asked.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    nullptr, attribute);
    const Ipp response = held(cups_.doRequest(http_.get(), asked.release(), resource_.constData()));
    ipp_attribute_t* value =
        response ? cups_.findAttribute(response.get(), attribute, IPP_TAG_ENUM) : nullptr;
    if (!value)
        return std::nullopt;
    return cups_.getInteger(value, 0);
}

// Whether the print system answered; what it answered does not matter, since a job that has
// ended already needs no cancel.
bool PrintSystemTalk::cancel(const GivenUpJob& job)
{
    const Ipp answer = held(cups_.doRequest(
        http_.get(), request(IPP_OP_CANCEL_JOB, job.uri, job.id), job.resource.constData()));
    return answer != nullptr;
}

// A job that the talk gives up on is cancelled rather than left to come out behind the pupil's
// back, through a connection of its own, since the one that went silent may be stuck halfway
// through an answer; and with a wait of its own, since the talk's deadline has passed. A print
// system too stopped to hear it hears it from the next talk.
void PrintSystemTalk::cancelGivenUpJob()
{
    const GivenUpJob job{uri_, resource_, jobId_};
    deadline_ = Deadline{Clock::now() + cancelBound};
    if (!connect() || !cancel(job))
        UncancelledJobs::add(job);
}

void PrintSystemTalk::cancelJobsGivenUpBefore()
{
    for (const GivenUpJob& job : UncancelledJobs::take()) {
        if (!cancel(job))
            UncancelledJobs::add(job);
    }
}

// A job the print system holds back, stops or gives up on within the first moments did not
// print; one still waiting or printing then is on its way.
Outcome PrintSystemTalk::watchJob()
{
    const Clock::time_point until = std::min(deadline_.at, Clock::now() + watchTime);
    while (Clock::now() < until) {
        const std::optional<int> job = ask(About::Job, "job-state");
        const std::optional<int> printer =
            job ? ask(About::Printer, "printer-state") : std::nullopt;
        if (!job || !printer) {
            cancelGivenUpJob();
            return Outcome::NoAnswerAfterSending;
        }
        if (*job == IPP_JSTATE_COMPLETED)
            return Outcome::Printed;
        if (*job == IPP_JSTATE_HELD || *job == IPP_JSTATE_STOPPED || *job >= IPP_JSTATE_CANCELED ||
            *printer == IPP_PSTATE_STOPPED) {
            if (*job < IPP_JSTATE_CANCELED)
                cancel({uri_, resource_, jobId_});
            return Outcome::Failed;
        }
        std::this_thread::sleep_for(watchStep);
    }
    return Outcome::Printed;
}

// The queue's address as the print system gives it, and the resource its requests go to.
bool PrintSystemTalk::findQueueAddress()
{
    char uri[HTTP_MAX_URI];
    if (const char* supported = option("printer-uri-supported"))
        qstrncpy(uri, supported, sizeof uri);
    else
        cups_.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups_.port(), QByteArray("/printers/").append(dest_->name).constData());
    char scheme[32], user[256], host[256], resource[HTTP_MAX_URI];
    int port = 0;
    if (cups_.separateUri(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host,
                          sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return false;
    uri_ = uri;
    resource_ = resource;
    return true;
}

CupsResult PrintSystemTalk::send(const QByteArray& pdf)
{
    if (!cups_.usable())
        return {Outcome::NotInstalled, {}};
    if (!connect())
        return {deadline_.passed() ? Outcome::NoAnswer : Outcome::NoPrintSystem, {}};
    dest_.reset(cups_.getNamedDest(http_.get(), nullptr, nullptr));
    if (!dest_)
        return {timedOut() ? Outcome::NoAnswer : Outcome::NoPrinter, {}};
    const QString queue = QString::fromUtf8(dest_->name);
    if (const Outcome state = stateBeforeSending(); state != Outcome::Printed)
        return {state, queue};

    if (!findQueueAddress())
        return {Outcome::Failed, queue};
    cancelJobsGivenUpBefore();
    if (const Outcome sent = printJob(pdf); sent != Outcome::Printed)
        return {sent, queue};
    return {watchJob(), queue};
}

} // namespace

CupsResult sendToDefaultPrinter(const QByteArray& pdf, milliseconds bound)
{
    return sendToDefaultPrinter(pdf, bound, CupsLibrary::system());
}

CupsResult sendToDefaultPrinter(const QByteArray& pdf, milliseconds bound,
                                const CupsLibrary& library)
{
    CupsResult result = PrintSystemTalk(library, bound).send(pdf);
    if (result.outcome == Outcome::NotInstalled)
        result.problem = library.problem();
    return result;
}

void startSendingToDefaultPrinter(const QByteArray& pdf, QObject* context,
                                  std::function<void(const CupsResult&)> done)
{
    // Shared with the worker, which may still be writing its result after the time limit has
    // passed or `context` has gone.
    auto result = std::make_shared<CupsResult>();
    auto reported = std::make_shared<bool>(false);
    auto reportOnce = [done = std::move(done), reported](const CupsResult& r) {
        // The flag is set before `done` runs, so a `done` that opens a dialog with its own event
        // loop cannot be called a second time from within. Both callers run in the thread of
        // `context`, so it needs no lock.
        if (*reported)
            return;
        *reported = true;
        done(r);
    };
    QThread* thread = QThread::create([pdf, result] { *result = sendToDefaultPrinter(pdf); });
    QObject::connect(thread, &QThread::finished, context,
                     [reportOnce, result] { reportOnce(*result); });
    // Tied to the thread itself and not to `context`, so the thread object is released even if
    // `context` is destroyed first.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Reports without reading *result, which the worker may be filling. The worker is not stopped;
    // its late result is dropped by reportOnce.
    QTimer::singleShot(giveUpAfter, context, [reportOnce] {
        reportOnce({CupsResult::Outcome::NoAnswer, {}});
    });
    thread->start();
}

} // namespace toolkit
