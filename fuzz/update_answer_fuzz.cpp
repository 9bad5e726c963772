// Feeds arbitrary bytes to the readers of the update web server's JSON
// answer and of the program's own version.json. An accepted answer has its
// three versions and address; written again as JSON it reads the same.

#include "FuzzCheck.h"

#include "util/update/UpdateAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto answer = UpdateAnswer::parse(body, &error);
    if (!answer) {
        fuzz::check(!error.isEmpty() || body.isEmpty() || QString::fromUtf8(body).isEmpty(), "update_answer_fuzz",
                    "a refused answer names no reason");
    } else {
        fuzz::check(!answer->appVersion.isEmpty() && !answer->profileVersion.isEmpty() &&
                        !answer->navigateURL.isEmpty(),
                    "update_answer_fuzz", "an answer is accepted without its versions and address");
        QJsonObject o;
        o.insert(QStringLiteral("appVersion"), answer->appVersion);
        o.insert(QStringLiteral("profileVersion"), answer->profileVersion);
        o.insert(QStringLiteral("navigateURL"), answer->navigateURL);
        o.insert(QStringLiteral("descript"), answer->descript);
        const auto again = UpdateAnswer::parse(QJsonDocument(o).toJson(QJsonDocument::Compact));
        fuzz::check(again && again->appVersion == answer->appVersion &&
                        again->profileVersion == answer->profileVersion &&
                        again->navigateURL == answer->navigateURL && again->descript == answer->descript,
                    "update_answer_fuzz", "an answer does not read back the same");
    }
    QString localError;
    if (!UpdateAnswer::localProfileVersion(body, &localError))
        fuzz::check(!localError.isEmpty(), "update_answer_fuzz", "a refused version.json names no reason");
    return 0;
}
