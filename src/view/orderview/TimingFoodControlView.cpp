/*
 * Builds the timing pop-up and runs it through the states held in sta: "0" ready to start, "1"
 * running, "9" ended. initData opens a state: it sets what may be edited, fills the rows and
 * fetches the rule for a new dish or the notes of a placed line. Replies arrive in callbacks that
 * use m_alive and m_opening to drop what belongs to a destroyed view or an earlier opening. The
 * begin and end fields are the source for both computeMinutes and start, so typed changes count
 * when a button is pressed. start and stop write through PosPluFacade and then report ENTER to the
 * opener.
 */
#include "view/orderview/TimingFoodControlView.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "entity/PosDetail.h"
#include "entity/PosPluAll.h"
#include "entity/PosPluTimeRule.h"
#include "entity/PosTimingPluNote.h"
#include "entity/TimedDishRules.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "service/facade/PosPluFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "util/DateUtils.h"

#include <QRegularExpression>

namespace views {

namespace {
const QString kTitle = QStringLiteral("计时提醒");
constexpr double kLabelX = 30, kValueX = 130, kRowY = 15, kRowH = 40;
constexpr unsigned kRed = 0xFF0000, kBlack = 0x000000;

// True when the whole text is digits with an optional fraction, white space around it allowed.
// "2", "1.", ".5" and " 3 " pass; an empty text, ".", "-1" and "2x" do not.
bool plainNumber(const QString& t)
{
    // Compiled once and kept for later calls. The anchoring makes the whole text count; without it
    // "2x" would match on its "2".
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\s*")));
    return re.match(t).hasMatch();
}
} // namespace

TimingFoodControlView::TimingFoodControlView()
{
    setWidth(450);
    setHeight(380);
    setTitle(QStringLiteral("计时设定"));
}

TimingFoodControlView::~TimingFoodControlView() = default;

// The instance is made at the first call and handed out again until reset, so opener fields and
// row texts carry over from one opening to the next and initData has to overwrite them.
std::shared_ptr<TimingFoodControlView> TimingFoodControlView::shared()
{
    if (!s_instance)
        s_instance = rt::make<TimingFoodControlView>();
    return s_instance;
}

// Gives up the class's own reference only: the view lives on while another holder keeps it, and
// the next shared() makes a new one with default fields.
void TimingFoodControlView::reset() { s_instance.reset(); }

// Lays out seven rows 40 apart: row 3 has its inputs at 15 + 3 * 40 = 135 and its labels 6 lower,
// so that their text sits level with the taller inputs. The value rows must follow the order of
// the captions.
void TimingFoodControlView::createChildren()
{
    widgets::CusPanel::createChildren();
    const char* const captions[7] = {"项目代码：", "项目名称：", "数量：", "开始时间：", "结束时间：", "消费时长：", "消费金额："};
    for (int i = 0; i < 7; ++i) {
        auto l = rt::make<ruvo::Label>();
        l->setText(QString::fromUtf8(captions[i]));
        l->setX(kLabelX);
        l->setY(kRowY + i * kRowH + 6);
        l->setWidth(100);
        l->setHeight(24);
        l->setFontSize(14);
        addChild(l);
    }
    auto label = [this](int row) {
        auto l = rt::make<ruvo::Label>();
        l->setX(kValueX);
        l->setY(kRowY + row * kRowH + 6);
        l->setWidth(280);
        l->setHeight(24);
        l->setFontSize(14);
        addChild(l);
        return l;
    };
    // The digit limit is set for hours and minutes alone and says nothing about their range;
    // readMoment checks that.
    auto input = [this](int row, double x, double w, bool digits) {
        auto in = rt::make<widgets::CusTextInput>();
        in->setUseSoftKeyBoard(false);
        in->setX(x);
        in->setY(kRowY + row * kRowH);
        in->setWidth(w);
        in->setHeight(32);
        if (digits)
            in->setRestrict(QStringLiteral("0-9"));
        addChild(in);
        return std::static_pointer_cast<ruvo::TextInput>(in);
    };
    m_code = label(0);
    m_name = input(1, kValueX, 280, false);
    m_number = input(2, kValueX, 120, false);
    // Row 3 holds the begin and row 4 the end, each as date, hour and minute in f[0] to f[2].
    // setMoment and readMoment rely on that order. The hour field spans 258 to 298, with its unit
    // at 302.
    for (int r = 0; r < 2; ++r) {
        auto& f = r == 0 ? m_begin : m_end;
        f[0] = input(3 + r, kValueX, 120, false);
        f[1] = input(3 + r, kValueX + 128, 40, true);
        f[2] = input(3 + r, kValueX + 196, 40, true);
        for (const auto& [text, x] : {std::pair{"时", kValueX + 172}, std::pair{"分", kValueX + 240}}) {
            auto unit = rt::make<ruvo::Label>();
            unit->setText(QString::fromUtf8(text));
            unit->setX(x);
            unit->setY(kRowY + (3 + r) * kRowH + 6);
            unit->setWidth(22);
            unit->setHeight(24);
            unit->setFontSize(14);
            addChild(unit);
        }
    }
    m_minutes = label(5);
    m_amount = label(6);

    m_start = rt::make<widgets::YesButton>();
    m_start->setLabel(QStringLiteral("开始计时"));
    m_stop = rt::make<widgets::YesButton>();
    m_stop->setLabel(QStringLiteral("结束计时"));
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    const double y = kRowY + 7 * kRowH + 5;
    // Start and stop share one place, which works because applyState never shows both.
    m_start->setX(100);
    m_stop->setX(100);
    m_cancel->setX(250);
    for (const auto& b : {m_start, m_stop, m_cancel}) {
        b->setWidth(100);
        b->setHeight(38);
        b->setY(y);
        addChild(b);
    }
    m_stop->setVisible(false);
    m_start->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { start(); });
    m_stop->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { stop(); });
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
    });
}

// Only stores the value; the rows follow at the next initData. An unknown name answers false.
// isOrder takes a bool as it is, and otherwise only the text "true" counts, so "1" gives false.
bool TimingFoodControlView::setOpenerField(const QString& name, const rt::Value& value)
{
    // Null and undefined become an empty text, which for sta matches none of the three states.
    const QString v = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("posPlu"))
        posPlu = value.as<model::PosPluAll>();
    else if (name == QLatin1String("posDetail"))
        posDetail = value.as<model::PosDetail>();
    else if (name == QLatin1String("accnt"))
        accnt = v;
    else if (name == QLatin1String("tableno"))
        tableno = v;
    else if (name == QLatin1String("isOrder"))
        isOrder = value.isBool() ? value.asBool() : v == QLatin1String("true");
    else if (name == QLatin1String("sta"))
        sta = v;
    else
        return false;
    return true;
}

bool TimingFoodControlView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initData"))
        return false;
    initData();
    return true;
}

// These readers can be called before createChildren has run: a row not yet built reads as empty
// text, or as not red.
QString TimingFoodControlView::codeText() const { return m_code ? m_code->text() : QString(); }
QString TimingFoodControlView::nameText() const { return m_name ? m_name->text() : QString(); }
QString TimingFoodControlView::numberText() const { return m_number ? m_number->text() : QString(); }
// Joins the fields as they stand, without padding: five past nine reads "9:5" after the date.
QString TimingFoodControlView::beginText() const
{
    return m_begin[0] ? m_begin[0]->text() + " " + m_begin[1]->text() + ":" + m_begin[2]->text() : QString();
}
QString TimingFoodControlView::endText() const
{
    return m_end[0] ? m_end[0]->text() + " " + m_end[1]->text() + ":" + m_end[2]->text() : QString();
}
QString TimingFoodControlView::minutesText() const { return m_minutes ? m_minutes->text() : QString(); }
QString TimingFoodControlView::amountText() const { return m_amount ? m_amount->text() : QString(); }
bool TimingFoodControlView::beginRed() const { return m_begin[0] && m_begin[0]->color() == kRed; }
bool TimingFoodControlView::endRed() const { return m_end[0] && m_end[0]->color() == kRed; }

// Sets editing, colour and buttons from sta and the two rights. The rights are asked directly, not
// through RightCheck::granted, so a missing one just locks its fields and raises no alert. A begin
// is open to editing only in state "0", an end in "0" and "1"; red marks a moment that is already
// fixed. Another sta leaves the moments and buttons as they were but locks name and quantity.
void TimingFoodControlView::applyState()
{
    const bool mayBegin = UserPosAuthUtil::checkUserPosAuthByCode(kBeginRight) == QLatin1String("1");
    const bool mayEnd = UserPosAuthUtil::checkUserPosAuthByCode(kEndRight) == QLatin1String("1");
    auto set = [](std::shared_ptr<ruvo::TextInput> (&f)[3], bool editable, bool red) {
        for (const auto& in : f) {
            in->setEditable(editable);
            in->setColor(red ? kRed : kBlack);
        }
    };
    if (sta == QLatin1String("0")) {
        set(m_begin, mayBegin, false);
        set(m_end, mayEnd, false);
        m_start->setVisible(true);
        m_stop->setVisible(false);
    } else if (sta == QLatin1String("1")) {
        set(m_begin, false, true);
        set(m_end, mayEnd, false);
        m_start->setVisible(false);
        m_stop->setVisible(true);
    } else if (sta == QLatin1String("9")) {
        set(m_begin, false, true);
        set(m_end, false, true);
        m_start->setVisible(false);
        m_stop->setVisible(false);
    }
    m_name->setEditable(sta == QLatin1String("0"));
    m_number->setEditable(sta == QLatin1String("0"));
    // only a new dish from the menu can be started
    if (!isOrder)
        m_start->setVisible(false);
}

// Writes t in local time, the zone readMoment assumes. Seconds are dropped, so 10:05:40 reads back
// as 10:05:00.
void TimingFoodControlView::setMoment(std::shared_ptr<ruvo::TextInput> (&f)[3], const QDateTime& t)
{
    const QDateTime local = t.toLocalTime();
    f[0]->setText(local.date().toString(QStringLiteral("yyyy-MM-dd")));
    f[1]->setText(QString::number(local.time().hour()));
    f[2]->setText(QString::number(local.time().minute()));
}

// Reads the three fields back as local time. A part that does not parse or is out of range, such
// as hour 24 or minute 60, gives an invalid QDateTime, which callers must test for.
QDateTime TimingFoodControlView::readMoment(const std::shared_ptr<ruvo::TextInput> (&f)[3]) const
{
    bool okH = false, okM = false;
    const int h = f[1]->text().toInt(&okH), m = f[2]->text().toInt(&okM);
    const QDate d = QDate::fromString(f[0]->text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!okH || !okM || !d.isValid() || h < 0 || h > 23 || m < 0 || m > 59)
        return QDateTime();
    return QDateTime(d, QTime(h, m), Qt::LocalTime);
}

// Reads both moments afresh into m_beginAt and m_endAt, which preview and stop then send; it must
// therefore run before them. When either is invalid it answers false and leaves the minutes row
// and the out value untouched.
bool TimingFoodControlView::computeMinutes(qint64* minutes)
{
    m_beginAt = readMoment(m_begin);
    m_endAt = readMoment(m_end);
    if (!m_beginAt.isValid() || !m_endAt.isValid())
        return false;
    const qint64 n = model::timedDishUsedMinutes(m_beginAt, m_endAt);
    m_minutes->setText(QString::number(n));
    if (minutes)
        *minutes = n;
    return true;
}

void TimingFoodControlView::initData()
{
    // Must come first: applyState and the lines after it use the rows without a null check.
    initialize();
    // Each callback keeps a copy of this number. A reply asked for at opening 3 that arrives
    // during opening 4 finds 3 != 4 and is dropped, so it cannot fill the rows of another dish.
    const int opening = ++m_opening;
    // a rule is good for the opening that fetched it only
    m_rule.reset();
    // Has to precede the branches below: they may hide the start button again, and a later
    // applyState would bring it back.
    applyState();
    // m_alive dies with the view, so an expired copy means that this is gone. Callbacks test it
    // before they touch a member, m_opening included.
    std::weak_ptr<int> alive = m_alive;
    if (isOrder) {
        m_code->setText(posPlu ? posPlu->code() : QString());
        m_name->setText(posPlu ? posPlu->descript() : QString());
        m_number->setText(QStringLiteral("1"));
        // One reading of the clock fills both moments, so they cannot differ by a minute that
        // turns in between.
        const QDateTime now = DateUtils::now();
        setMoment(m_begin, now);
        setMoment(m_end, now);
        m_amount->setText(QString());
        computeMinutes();
        if (!posPlu) {
            m_start->setVisible(false);
            return;
        }
        // Until the reply arrives m_rule is null, and start passes that null on to its check. Only
        // the first rule of the answer counts; it also supplies the amount shown. An empty answer,
        // or a first entry of another type, brings the alert and hides the start button.
        facade::PosPluFacade::getTimingRuleByCode(posPlu->code(), [this, alive, opening](rt::ResultEvent& e) {
            if (alive.expired() || opening != m_opening)
                return;
            const auto rules = e.result().asArray();
            const auto first = rules && rules->length() > 0 ? rules->at(0).as<model::PosPluTimeRule>() : nullptr;
            if (first) {
                m_rule = first;
                m_amount->setText(first->initialAmount());
                return;
            }
            widgets::CusAlert::show(model::timedDishNoRuleMessage(), kTitle);
            m_start->setVisible(false);
        });
        return;
    }
    m_code->setText(posDetail ? posDetail->code() : QString());
    m_name->setText(posDetail ? posDetail->descript() : QString());
    m_number->setText(posDetail ? posDetail->number() : QString());
    // what an earlier opening showed does not stand for this line
    for (auto* f : {&m_begin, &m_end})
        for (const auto& in : *f)
            in->setText(QString());
    m_minutes->setText(QString());
    m_amount->setText(QString());
    // loadNotes reads posDetail->id(), so it may not be reached without a line.
    if (!posDetail)
        return;
    if (sta == QLatin1String("1"))
        loadNotes(QStringLiteral("0"));
    else if (sta == QLatin1String("9"))
        loadNotes(QStringLiteral("ALL"));
}

// Fills the moments from the line's timing notes; posDetail must be set. Type "0" asks for a
// running line: the first note gives the begin and the current time the end, so the minutes show
// the time used so far.
void TimingFoodControlView::loadNotes(const QString& type)
{
    std::weak_ptr<int> alive = m_alive;
    const int opening = m_opening;
    const bool running = type == QLatin1String("0");
    facade::PosPluFacade::getPosDetailForTimingNot(accnt, posDetail->id(), type,
                                                   [this, alive, opening, running](rt::ResultEvent& e) {
        if (alive.expired() || opening != m_opening)
            return;
        const auto notes = e.result().asArray();
        // Without a note the begin stays blank, computeMinutes fails on it, and stop sends
        // nothing.
        if (!notes || notes->length() == 0)
            return;
        if (running) {
            const auto first = notes->at(0).as<model::PosTimingPluNote>();
            if (!first)
                return;
            setMoment(m_begin, first->logdate());
            setMoment(m_end, DateUtils::now());
        } else {
            // For an ended line the note's own type picks the field: "0" the begin, "9" the end.
            // With several of one type the last wins, and if one type is lacking its field stays
            // blank and no amount is asked for.
            for (const rt::Value& n : notes->items())
                if (auto note = n.as<model::PosTimingPluNote>()) {
                    if (note->type() == QLatin1String("0"))
                        setMoment(m_begin, note->logdate());
                    else if (note->type() == QLatin1String("9"))
                        setMoment(m_end, note->logdate());
                }
        }
        // The order matters: computeMinutes sets the two moments that preview sends.
        if (computeMinutes())
            preview();
    });
}

// Asks for the amount between m_beginAt and m_endAt. The quantity is read when the reply comes,
// not when the request goes out, and a reply that yields no amount leaves the row as it was.
void TimingFoodControlView::preview()
{
    std::weak_ptr<int> alive = m_alive;
    const int opening = m_opening;
    facade::PosPluFacade::getTimeingAmountForDetail(
        accnt, QStringLiteral("0"), tableno, m_code->text(), m_beginAt, m_endAt, [this, alive, opening](rt::ResultEvent& e) {
            if (alive.expired() || opening != m_opening)
                return;
            if (const auto shown = model::timedDishAmount(e.result(), m_number->text()))
                m_amount->setText(*shown);
        });
}

// Being public, it checks the state itself instead of relying on the button being hidden. An
// unreadable begin or quantity ends it silently; the rule then decides between refusing, asking
// the operator and sending at once.
void TimingFoodControlView::start()
{
    if (sta != QLatin1String("0") || !isOrder || !posPlu)
        return;
    const QDateTime begin = readMoment(m_begin);
    if (!begin.isValid() || !plainNumber(m_number->text()))
        return;
    // no rule fetched at this opening: nothing can govern the start
    const model::TimedStartCheck check = model::checkTimedDishStart(m_rule.get(), begin);
    if (check.outcome == model::TimedStartCheck::Refused) {
        widgets::CusAlert::show(check.message, check.title);
        return;
    }
    if (check.outcome == model::TimedStartCheck::Confirm) {
        // The question stays open while the view can be closed or opened for another dish, hence
        // the same two tests when it is answered. begin is captured by value, so what is sent is
        // the moment that was checked, not a later edit.
        std::weak_ptr<int> alive = m_alive;
        const int opening = m_opening;
        widgets::CusAlert::show(check.message, check.title, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                [this, alive, opening, begin](ruvo::UIEvent& e) {
                                    if (!alive.expired() && opening == m_opening && e.detail == int(ruvo::Alert::OK))
                                        sendStart(begin);
                                });
        return;
    }
    sendStart(begin);
}

// Needs posPlu, which start has checked. The quantity is trimmed because plainNumber lets outer
// spaces through. ENTER follows the call at once, without waiting for a reply, unlike in stop.
void TimingFoodControlView::sendStart(const QDateTime& begin)
{
    // the dish of the bill under the name typed; the opener's record stays
    auto item = posPlu->cloneAs<model::PosPluAll>();
    item->setDescript(m_name->text());
    facade::PosPluFacade::updatePosDetailForTiming(accnt, tableno, begin, m_number->text().trimmed(), item);
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
}

// Ends a running line. The minutes are computed anew from the fields, so an end typed by the
// operator is the one sent, and ENTER is raised only when the reply arrives.
void TimingFoodControlView::stop()
{
    if (sta != QLatin1String("1") || !posDetail)
        return;
    qint64 minutes = 0;
    if (!computeMinutes(&minutes))
        return;
    std::weak_ptr<int> alive = m_alive;
    facade::PosPluFacade::updatePosDetailForTimingNotByType(accnt, QStringLiteral("9"), m_endAt, minutes, posDetail,
                                                            [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
    });
}

} // namespace views
