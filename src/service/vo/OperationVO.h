#pragma once
// Traffic statistics row of one operation on one channel and destination.

#include <QString>

class OperationVO {
public:
    QString endpoint;
    QString operation;
    QString destination;
    double count = 0;      // calls sent plus answers received
    double request = 0;    // bytes sent
    double response = 0;   // bytes received
    double average = 0;    // running answer time, ms
};
