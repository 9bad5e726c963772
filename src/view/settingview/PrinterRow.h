#pragma once
// One row of the printer query: the columns of a pos_printer row, kept as
// the server sent them (text, number or date).

#include "entity/Record.h"

#include <memory>

namespace views {

#define MODEL_FIELDS_PrinterRow(F)             \
    F(Any, code, setCode)                      \
    F(Any, descript, setDescript)              \
    F(Any, ipAddr, setIpAddr)                  \
    F(Any, printMode, setPrintMode)            \
    F(Any, printerType, setPrinterType)        \
    F(Any, printServer, setPrintServer)        \
    F(Any, sta, setSta)                        \
    F(Any, modifyUser, setModifyUser)          \
    F(Any, modifyDatetime, setModifyDatetime)

class PrinterRow : public model::Record {
    MODEL_RECORD(PrinterRow, model::Record, "", MODEL_FIELDS_PrinterRow)

    // A row from one answer row of the query: the columns in the order the
    // query selects them; missing columns stay null.
    static std::shared_ptr<PrinterRow> fromColumns(const rt::Value& row);
    // The rows of a whole answer; empty for a missing or empty answer.
    static std::shared_ptr<rt::Array> fromAnswer(const rt::Value& answer);
};

} // namespace views
