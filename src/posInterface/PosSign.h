#pragma once
// The summary of a bank-card terminal reply, as the voucher record takes it.
#include <QString>

struct PosSign {
    QString amount;          // yuan with two decimals
    QString cardNo;
    QString referNo;
    QString merchantName;
    QString merchantNo;
    QString terminalId;
    QString transTypeName;   // type text of the reply's transaction type
    QString terminalBatchNo;
    QString terminalTraceNo;
    QString transDate;
    QString transTime;
    QString authNo;
};
