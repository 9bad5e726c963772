#pragma once
// A real window showing one Stage, scaled uniformly to the window and centred
// (letterboxed), with pointer, keys, wheel and input methods forwarded.
#include <QRasterWindow>
#include <memory>

namespace rt {

class Stage;

class Window : public QRasterWindow {
public:
    explicit Window(std::shared_ptr<Stage> stage, QWindow* parent = nullptr);
    ~Window() override;

    Stage& stage() const { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    // Where the stage is drawn in window coordinates, and the scale.
    QRectF stageRect() const;
    double stageScale() const;
    // Window point to stage point.
    QPointF toStage(const QPointF& windowPoint) const;
    // When on, the stage takes the window's size whenever the window is
    // resized and is drawn unscaled: the stage's content scales itself (the
    // program's main class fits its root to the stage). Off (the default):
    // the stage keeps its size and is drawn scaled and letterboxed.
    void setStageFollowsWindow(bool on);
    bool stageFollowsWindow() const { return follow_; }
    // Letterbox colour (black by default).
    void setLetterboxColor(QColor c) { letterbox_ = c; update(); }
    // Moves the window with the pointer while the button is held, starting now
    // (for dragging the window by a background or header).
    void startMove();

    // The last window created and still open (nullptr when none); the shell
    // reaches it to move, minimise (showMinimized) or close the program window.
    static Window* current();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    void armTimedExit();
    std::shared_ptr<Stage> stage_;
    QColor letterbox_ = Qt::black;
    const void* imeField_ = nullptr;   // focused input the input method last heard of
    bool firstFrameDrawn_ = false;   // the exit switch's frame
    bool follow_ = false;
};

// Flash key code of a Qt key (0 when it has none).
unsigned flashKeyCode(int qtKey, Qt::KeyboardModifiers mods);

} // namespace rt
