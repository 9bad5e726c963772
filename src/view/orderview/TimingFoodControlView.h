#pragma once
// The timed-dish pop-up ("计时设定"): starts the timing of a new timed dish
// on a bill, ends the timing of a running line, and shows begin, end,
// minutes and amount of an ended one. One instance for the process. The
// opener sets posPlu (a new dish), posDetail (a placed line), accnt,
// tableno, isOrder and sta, listens for "ui_enter" and "ui_close", adds it
// as a modal pop-up and calls initData.
//
// A start needs the rule fetched at this opening: the rule held from an
// earlier one is dropped at each opening, so a failed fetch leaves none and
// 开始计时 refuses. With isOrder false 开始计时 is never offered. A begin,
// end or quantity that cannot be read sends nothing.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"

#include <QDateTime>
#include <memory>

namespace ruvo { class Button; class Label; class TextInput; }
namespace model { class PosDetail; class PosPluAll; class PosPluTimeRule; }

namespace views {

class TimingFoodControlView : public widgets::CusPanel, public IOpenerFields {
public:
    static inline const QString kBeginRight = QStringLiteral("pos!posCashier!timeBeginM");
    static inline const QString kEndRight = QStringLiteral("pos!posCashier!timeEndM");

    TimingFoodControlView();
    ~TimingFoodControlView() override;
    static std::shared_ptr<TimingFoodControlView> shared();
    static TimingFoodControlView* getInstance() { return shared().get(); }
    static void reset();

    std::shared_ptr<model::PosPluAll> posPlu;
    std::shared_ptr<model::PosDetail> posDetail;
    QString accnt;
    QString tableno;
    bool isOrder = false;
    QString sta = QStringLiteral("0");

    void initData();
    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // What the rows show, as the operator reads them.
    QString codeText() const;
    QString nameText() const;
    QString numberText() const;
    QString beginText() const; // "YYYY-MM-DD H:M"
    QString endText() const;
    QString minutesText() const;
    QString amountText() const;
    bool beginRed() const;
    bool endRed() const;
    ruvo::TextInput* nameInput() const { return m_name.get(); }
    ruvo::TextInput* numberInput() const { return m_number.get(); }
    ruvo::TextInput* beginInput(int part) const { return m_begin[part].get(); }
    ruvo::TextInput* endInput(int part) const { return m_end[part].get(); }
    ruvo::Button* startButton() const { return m_start.get(); }
    ruvo::Button* stopButton() const { return m_stop.get(); }

    void start();
    void stop();

protected:
    void createChildren() override;

private:
    void applyState();
    void setMoment(std::shared_ptr<ruvo::TextInput> (&fields)[3], const QDateTime& t);
    QDateTime readMoment(const std::shared_ptr<ruvo::TextInput> (&fields)[3]) const;
    bool computeMinutes(qint64* minutes = nullptr);
    void preview();
    void sendStart(const QDateTime& begin);
    void loadNotes(const QString& type);

    std::shared_ptr<model::PosPluTimeRule> m_rule;
    QDateTime m_beginAt, m_endAt;
    std::shared_ptr<ruvo::Label> m_code, m_minutes, m_amount;
    std::shared_ptr<ruvo::TextInput> m_name, m_number;
    std::shared_ptr<ruvo::TextInput> m_begin[3], m_end[3]; // date, hour, minute
    std::shared_ptr<ruvo::Button> m_start, m_stop, m_cancel;
    int m_opening = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    static inline std::shared_ptr<TimingFoodControlView> s_instance;
};

} // namespace views
