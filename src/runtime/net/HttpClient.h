#pragma once
// Plain HTTP for the program: GET with a no-cache header and a text or byte
// answer, form posts with a text answer, downloads into a file.
//
// - Every call ends with exactly one Done callback, always later (never
//   inside the call), on the UI thread; cancel() of its handle and reset()
//   end it without one.
// - Time-outs run on the runtime clock (rt::Clock), so a test clock steps
//   them: `timeoutMs` bounds the whole call, the idle time-out the time
//   without any data (by default the process-wide idle time-out).
// - Only http and https addresses are asked; any other address fails at
//   once (HttpError::NotWebAddress, handed over later like any answer)
//   without a request.
// - The trace names the method and the address without user, query and
//   form values, then the outcome.
#include "runtime/net/HttpCall.h"

#include <QList>
#include <QPair>

namespace rt {

class HttpClient {
public:
    using Done = HttpCall::Done;
    using Progress = HttpCall::Progress;
    using FormFields = QList<QPair<QString, QString>>;

    static std::shared_ptr<HttpCall> get(const HttpRequest& request, Done done, Progress progress = {});
    // POST of the fields as an HTML form (application/x-www-form-urlencoded).
    static std::shared_ptr<HttpCall> postForm(const HttpRequest& request, const FormFields& fields, Done done);
    // GET into `filePath`: the file is replaced only when the whole answer
    // arrived; on any failure it stays as it was. The caller chooses the path.
    static std::shared_ptr<HttpCall> download(const HttpRequest& request, const QString& filePath, Done done,
                                              Progress progress = {});

    // An http or https address with a host.
    static bool isWebAddress(const QString& url);
    // The address without user, password, query and fragment.
    static QString traceAddress(const QString& url);
    // The form body: names and values percent-encoded, joined with "&" and "=".
    static QByteArray formBody(const FormFields& fields);

    // Process-wide idle time-out of calls that do not set their own (ms; 600,000).
    static int defaultIdleTimeoutMs();
    static void setDefaultIdleTimeoutMs(int ms);

    // Calls under way.
    static int pendingCount();
    // Cancels every call, restores the default idle time-out and drops the
    // network manager (cookies, connections) with it.
    static void reset();

private:
    friend class HttpCall;
    static void track(const std::shared_ptr<HttpCall>& call);
    static void untrack(const HttpCall* call);
};

} // namespace rt
