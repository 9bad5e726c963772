#pragma once
// What the bill-list benchmarks share: the rows of a getMasterList answer as
// the server sends them (bill records by alias, amounts as numbers, times as
// dates) and the bill list in the screen scene of ScreenBench.h.

#include "ScreenBench.h"

#include "component/AppPageList.h"
#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"

#include <QDateTime>
#include <QTimeZone>

namespace billbench {

// The rows of n bills of every state, at 40 tables of two outlets.
inline rt::Value answer(int n)
{
    static const char* const states[] = {"O", "O", "I", "C", "S", "X"};
    auto rows = rt::Array::make();
    const QDateTime start(QDate(2026, 12, 27), QTime(10, 0), QTimeZone(8 * 3600));
    for (int i = 0; i < n; ++i) {
        auto o = rt::Object::make(QStringLiteral("com.zarvelle.entity.PosMaster"));
        const QString table = QStringLiteral("%1%2").arg(QChar(u'A' + i % 4)).arg(i % 10 + 1, 2, 10, QLatin1Char('0'));
        const double charge = 20 + (i % 97) + (i % 4) * 0.25;
        o->set(QStringLiteral("accnt"), rt::Value(QStringLiteral("P2612%1").arg(270000 + i, 6, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("tableno"), rt::Value(table));
        o->set(QStringLiteral("exttableno"), rt::Value(table + QStringLiteral("-大厅") + QString::number(i % 10 + 1) + QStringLiteral("号")));
        o->set(QStringLiteral("amount"), rt::Value(charge));
        o->set(QStringLiteral("charge"), rt::Value(charge));
        o->set(QStringLiteral("credit"), rt::Value(i % 6 < 2 ? charge : 0.0));
        o->set(QStringLiteral("sta"), rt::Value(QString::fromLatin1(states[i % 6])));
        o->set(QStringLiteral("billno"), rt::Value(QStringLiteral("B2612%1").arg(270000 + i, 6, 10, QLatin1Char('0'))));
        if (i % 6 < 2) {
            o->set(QStringLiteral("paycode"), rt::Value(i % 2 ? QStringLiteral("人民币") : QStringLiteral("国内银行卡,人民币")));
            if (i % 2 == 0)
                o->set(QStringLiteral("accntinfo"), rt::Value(QStringLiteral("6222****1234")));
        }
        o->set(QStringLiteral("modifyUser"), rt::Value(i % 3 ? QStringLiteral("ADMIN") : QStringLiteral("WANG")));
        o->set(QStringLiteral("modifyDatetime"), rt::Value(start.addSecs(i * 37)));
        o->set(QStringLiteral("bizDate"), rt::Value(QDateTime(QDate(2026, 12, 27), QTime(0, 0), QTimeZone(8 * 3600))));
        if (i % 9 == 0)
            o->set(QStringLiteral("info"), rt::Value(QStringLiteral("加急")));
        o->set(QStringLiteral("pccode"), rt::Value(i % 3 ? QStringLiteral("100") : QStringLiteral("200")));
        o->set(QStringLiteral("shift"), rt::Value(QString::number(i % 3 + 1)));
        rows->push(rt::Value(o));
    }
    return rt::Value(rows);
}

inline QByteArray answerBytes(int n) { return rt::amf3Encode(answer(n)); }

// The rows of an answer as the page takes them.
inline std::vector<rt::Value> rowsOf(const rt::Value& answer)
{
    std::vector<rt::Value> out;
    if (const auto a = answer.asArray())
        out = a->items();
    return out;
}

// The screen scene asks the page for its strip; the bill list has none.
struct NoStrip {
    void setShowDetail(bool) {}
};

// The bill list as the home screen's navigator shows it. Without a session
// its list query cannot be written, so the page sends nothing of its own
// (also not the self-load after building); every answer comes from the
// benchmark through getBillListResult, as the answer of the latest load.
class BenchBillView : public views::TableSelectViewBillView {
public:
    NoStrip* header() { return &m_noStrip; }
    std::vector<std::shared_ptr<ruvo::UIComponent>> rowRenderers() const
    {
        std::vector<std::shared_ptr<ruvo::UIComponent>> out;
        for (const auto& c : *list()->helper().usedItemRenderers)
            out.push_back(c);
        return out;
    }

private:
    NoStrip m_noStrip;
};

using Scene = screenbench::ScreenScene<BenchBillView>;

// One frame as the window runs it: the frame's work, then a drawing when
// something changed.
inline void frame(Scene& s)
{
    s.clock.stepFrame();
    if (s.stage->needsRedraw()) {
        QImage img = s.stage->renderToImage();
        benchmark::DoNotOptimize(img);
    }
}

} // namespace billbench
