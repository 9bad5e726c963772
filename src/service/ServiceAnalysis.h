#pragma once
// Remote-traffic statistics of debug builds (application description
// beginning with "@"): calls, answers, bytes and a running answer time per
// channel address, destination and operation, and a trace line for each
// call, result and fault. A release build only answers isDebuger() false.
// The lines name destination, operation and message id, never arguments.

#include "service/vo/OperationVO.h"

#include "runtime/remoting/RemotingEvents.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <optional>

class ServiceAnalysis {
public:
    static ServiceAnalysis& getInstance();
    // A second instance fails with "SINGLETON_EXCEPTION".
    ServiceAnalysis();

    bool isDebuger() const { return debug_; }

    void invokeHandler(const rt::InvokeEvent& e);
    void resultHandler(const rt::ResultEvent& e);
    void faultHandler(const rt::FaultEvent& e);
    void printTraffic() const;

    double request = 0;
    double response = 0;
    QDateTime beginDate;

    // The row for channel address + "?" + destination + "#" + operation, if any.
    const OperationVO* operation(const QString& key) const;
    QList<OperationVO> operations() const { return operations_.values(); }

    // AMF3-encoded size of a message.
    static double sizeOf(const std::shared_ptr<rt::AbstractMessage>& m);

    // A fresh instance; `debug` overrides the descriptor test (tests).
    static void reset(std::optional<bool> debug = std::nullopt);

private:
    OperationVO& row(const rt::Event& e, const rt::RemotingMessage& m);
    template <class AnswerEvent>
    OperationVO* answered(const AnswerEvent& e, double& elapsed);
    bool debug_ = false;
    QMap<QString, OperationVO> operations_;
    QHash<const rt::AsyncToken*, double> tokens_;
};
