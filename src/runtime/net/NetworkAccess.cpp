/*
 * Keeps one network manager behind a guarded pointer, which manager() fills on demand and reset()
 * empties.
 */
#include "runtime/net/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace rt {

namespace {
// Turns null by itself when the application object deletes its child, so manager() does not hand
// out a dangling one.
QPointer<QNetworkAccessManager>& slot()
{
    static QPointer<QNetworkAccessManager> nam;
    return nam;
}
} // namespace

QNetworkAccessManager& NetworkAccess::manager()
{
    auto& nam = slot();
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *nam;
}

void NetworkAccess::reset()
{
    // Deleting the manager deletes its replies without their finishing.
    delete slot().data();
    slot().clear();
}

} // namespace rt
