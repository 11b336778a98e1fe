// The desktop backend: one Qt main window with the frame menu and a view
// of the presented 800 x 600 picture.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#ifdef QV_HAVE_GLIB
#include <glib.h>
#endif
#include <time.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "desktop_window.h"
#include "platform/big5.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/signals.h"

namespace plat {
namespace {

// Woken from the tick thread: wakeUp() is thread-safe. The flag keeps a
// wake-up that comes while the frame runs (the dispatcher's own would be
// used up by the next processEvents before the wait).
std::atomic<QAbstractEventDispatcher*> g_dispatcher{nullptr};
std::atomic<bool> g_wakePending{false};
void WakeDispatcher() {
  g_wakePending = true;
  if (QAbstractEventDispatcher* d = g_dispatcher.load()) d->wakeUp();
}

// n pixels of blue, green, red bytes as 0xFFRRGGBB words, four at a time
// from three little-endian words.
static_assert(std::endian::native == std::endian::little);
void BgrToXrgb(const uint8_t* src, uint32_t* dst, int n) {
  constexpr uint32_t kOpaque = 0xFF000000u;
  for (; n >= 4; n -= 4, src += 12, dst += 4) {
    uint32_t w[3];
    std::memcpy(w, src, sizeof w);
    dst[0] = w[0] | kOpaque;
    dst[1] = w[0] >> 24 | w[1] << 8 | kOpaque;
    dst[2] = w[1] >> 16 | w[2] << 16 | kOpaque;
    dst[3] = w[2] >> 8 | kOpaque;
  }
  for (; n > 0; --n, src += 3) *dst++ = kOpaque | uint32_t{src[2]} << 16 | uint32_t{src[1]} << 8 | src[0];
}

// What ends an idle wait with a limit: the loop's pass returns once the
// given milliseconds have gone by. Under Qt's glib event loop a glib source
// of its own bounds the poll, so no Qt timer is registered, fired and
// dispatched for every wait; elsewhere a single-shot timer does.
class WaitEnd {
 public:
  WaitEnd() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
#ifdef QV_HAVE_GLIB
    // Qt's glib dispatcher of the main thread runs the default context.
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (d && d->inherits("QEventDispatcherGlib")) {
      static GSourceFuncs funcs{Prepare, Check, Dispatch, nullptr, nullptr, nullptr};
      source_ = reinterpret_cast<Source*>(g_source_new(&funcs, sizeof(Source)));
      source_->endNs = -1;
      g_source_attach(&source_->base, nullptr);
    }
#endif
  }
  ~WaitEnd() {
#ifdef QV_HAVE_GLIB
    if (source_) {
      g_source_destroy(&source_->base);
      g_source_unref(&source_->base);
    }
#endif
  }
  WaitEnd(const WaitEnd&) = delete;
  WaitEnd& operator=(const WaitEnd&) = delete;

  // One pass of the event loop that waits for an event, at most ms.
  void Wait(int32_t ms) {
#ifdef QV_HAVE_GLIB
    if (source_) {
      source_->endNs = MonotonicNs() + int64_t{ms} * 1000000;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      source_->endNs = -1;
      return;
    }
#endif
    timer_.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer_.stop();
  }

 private:
  static int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
  }

#ifdef QV_HAVE_GLIB
  // Ready from endNs on; -1 while no wait runs.
  struct Source {
    GSource base;
    int64_t endNs;
  };
  static gboolean Prepare(GSource* s, gint* timeout) {
    const int64_t end = reinterpret_cast<Source*>(s)->endNs;
    *timeout = -1;
    if (end < 0) return FALSE;
    const int64_t left = end - MonotonicNs();
    if (left <= 0) {
      *timeout = 0;
      return TRUE;
    }
    // Rounded up: the poll does not end before the time.
    *timeout = static_cast<gint>((left + 999999) / 1000000);
    return FALSE;
  }
  static gboolean Check(GSource* s) {
    const int64_t end = reinterpret_cast<Source*>(s)->endNs;
    return end >= 0 && MonotonicNs() >= end;
  }
  static gboolean Dispatch(GSource* s, GSourceFunc, gpointer) {
    reinterpret_cast<Source*>(s)->endNs = -1;
    return G_SOURCE_CONTINUE;
  }
  Source* source_ = nullptr;
#endif
  QTimer timer_;
};

class DesktopHostImpl : public Host, public QObject, public EventSink {
 public:
  DesktopHostImpl(int& argc, char** argv, const WindowResources& res)
      : app_(argc, argv), res_(res) {
    const QLocale zhTw(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    if (translator_.load(zhTw, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QApplication::installTranslator(&translator_);
    // Menus, boxes and dialogs speak Traditional Chinese whatever the
    // user's locale; the widgets made from here on take both.
    QLocale::setDefault(zhTw);
    std::vector<std::string> families;
    for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
    std::string face = ChooseUiFontFamily(families);
    if (!face.empty()) {
      QFont font = QApplication::font();
      font.setFamilies({QString::fromStdString(face)});
      QApplication::setFont(font);
    }
    // SIGINT and SIGTERM wake an event wait; the pump acts on them.
    if (QuitSignalFd() >= 0) {
      signals_ = new QSocketNotifier(QuitSignalFd(), QSocketNotifier::Read, &app_);
      QObject::connect(signals_, &QSocketNotifier::activated, [] {
        DrainQuitSignalFd();
        g_wakePending = true;  // the wait ahead is skipped: the pump acts now
        // A box or dialog open now would hold the loop: it ends as if
        // dismissed (a question as No), and the pump ends the game.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
          dialog->reject();
        } else if (modal) {
          modal->close();
        }
      });
    }
    window_ = new MainWindow(this);
    window_->setWindowTitle(FromBig5(res.title));
    QImage icon = ImageOf(res.icon);
    if (!icon.isNull()) window_->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    view_ = new GameView(this);
    view_->setFixedSize(804, 604);
    window_->setCentralWidget(view_);
    BuildMenu();
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    waitEnd_ = std::make_unique<WaitEnd>();
    g_dispatcher = QAbstractEventDispatcher::instance();
    SetEventWaker(WakeDispatcher);
    app_.installEventFilter(this);
  }
  ~DesktopHostImpl() override {
    SetEventWaker(nullptr);
    g_dispatcher = nullptr;
    waitEnd_.reset();
    app_.removeEventFilter(this);
    delete window_;
  }

  void Push(const Event& e) override { events_.push_back(e); }

  bool PeekEvent(Event& out, bool mayWait) override {
    if (events_.empty() && pending_.Empty() && !quitPosted_ && mayWait &&
        !g_wakePending.exchange(false)) {
      // The wait runs the next tick itself, so a tick wakes one thread.
      uint32_t tickAt = 0;
      const bool held = HasClock() && GetClock().HoldTicks(&tickAt);
      bool limited = waitLimited_;
      uint32_t until = waitUntilMs_;
      if (held && (!limited || static_cast<int32_t>(tickAt - until) < 0)) {
        limited = true;
        until = tickAt;
      }
      // One pass of the event loop takes what is there, or waits for it.
      if (!limited) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      } else if (auto left = static_cast<int32_t>(until - GetClock().NowMs()); left > 0) {
        waitEnd_->Wait(left);
      } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
      }
      if (held) GetClock().ReleaseTicks();
      g_wakePending = false;  // the frame that runs now sees the tick
    } else if (events_.empty()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (TakeInputOrPaint(events_, pending_, out)) return true;
    if (quitPosted_) {
      quitPosted_ = false;
      out = Event{};
      out.type = EventType::Quit;
      return true;
    }
    return false;
  }

  void Invalidate(const Rect& r) override {
    AddToPaintArea(pending_, r);
  }

  void Present(const uint8_t* surface, const Rect& r) override {
    Rect c = ClampToScreen(r);
    if (!surface || c.Empty()) return;
    // The view keeps the window's own pixel format: a paint copies the
    // picture as it is, with no conversion.
    QImage& img = view_->Picture();
    for (int y = c.top; y < c.bottom; ++y)
      BgrToXrgb(surface + (static_cast<size_t>(599 - y) * 800 + c.left) * 3,
                reinterpret_cast<uint32_t*>(img.scanLine(y)) + c.left, c.right - c.left);
    view_->UpdatePicture(QRect(c.left, c.top, c.right - c.left, c.bottom - c.top));
  }

  void SetWaitLimit(bool limited, uint32_t untilMs) override {
    waitLimited_ = limited;
    waitUntilMs_ = untilMs;
  }

  void PostQuit() override {
    quitPosted_ = true;
    window_->allowClose = true;
    window_->close();
  }

  BoxAnswer MessageBox(std::string_view text, TextEncoding enc, BoxKind kind) override {
    // The game is ending on SIGINT or SIGTERM: no box waits for a click.
    if (QuitSignal() != 0) return kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    QString t = enc == TextEncoding::Big5 ? FromBig5(std::string(text))
                                          : QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    return RunMessageBox(window_->isVisible() ? window_ : nullptr, window_->windowTitle(), t, kind);
  }

  void ShowAboutBox() override {
    if (QuitSignal() == 0) RunAboutBox(window_, res_);
  }

  std::optional<std::string> AskText(const TextDialog& dialog) override {
    if (QuitSignal() != 0) return std::nullopt;
    return RunTextDialog(window_->isVisible() ? window_ : nullptr, dialog);
  }

  void ShowWindow() override {
    window_->show();
    window_->activateWindow();
    view_->setFocus();
  }
  void HideWindow() override { window_->hide(); }

  bool SetCursor(CursorKind kind) override {
    if (kind == CursorKind::Arrow) {
      view_->setCursor(Qt::ArrowCursor);
      return true;
    }
    QImage img = ImageOf(res_.cursor);
    if (img.isNull()) return false;
    view_->setCursor(QCursor(QPixmap::fromImage(img), res_.cursor.hotX, res_.cursor.hotY));
    return true;
  }

  bool SetFullScreen(bool on) override {
    if (on) {
      if (!window_->isFullScreen()) normalPos_ = window_->pos();
      window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
      window_->setMinimumSize(0, 0);
      window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      view_->setMinimumSize(0, 0);
      view_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      view_->SetScaled(true);
      // The bar stays until the pointer leaves the top strip (SetMenuBarShown).
      window_->showFullScreen();
      // Also where no window manager takes the hint.
      if (QScreen* screen = window_->screen()) window_->setGeometry(screen->geometry());
    } else {
      window_->showNormal();
      window_->menuBar()->setVisible(true);
      view_->SetScaled(false);
      view_->setFixedSize(804, 604);
      window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
      window_->adjustSize();
      // Back where it was before the switch, not the top-left corner.
      if (normalPos_) window_->move(*normalPos_);
    }
    return true;
  }

  void SetMenuBarShown(bool shown) override { window_->menuBar()->setVisible(shown); }
  int MenuBarHeight() const override { return window_->menuBar()->sizeHint().height(); }
  int DisplayBitsPerPixel() const override {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 32;
  }
  void SetMenuTextProvider(MenuTextProvider p) override { provider_ = p; }

  void KeyEvent(QKeyEvent* e, bool down) {
    // A held key repeats its press; it is released once, when let go.
    if (!down && e->isAutoRepeat()) return;
    bool keypad = e->modifiers() & Qt::KeypadModifier;
    uint32_t vk = VirtualKeyFromQt(e->key(), keypad);
    bool sys = e->key() == Qt::Key_F10 || e->key() == Qt::Key_Alt ||
               (e->modifiers() & Qt::AltModifier);
    if (vk) {
      Event ev;
      ev.type = down ? (sys ? EventType::SysKeyDown : EventType::KeyDown)
                     : (sys ? EventType::SysKeyUp : EventType::KeyUp);
      ev.key = vk;
      Push(ev);
    }
    if (down && !sys) {
      std::string utf8 = e->text().toStdString();
      if (auto big5 = Utf8ToBig5(utf8)) {
        for (char c : *big5) {
          auto b = static_cast<uint8_t>(c);
          if (b < 0x20 && b != 8 && b != 13 && b != 27) continue;
          Event ch;
          ch.type = EventType::Char;
          ch.key = b;
          Push(ch);
        }
      }
    }
  }

  bool eventFilter(QObject* obj, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
      return false;
    // Open menus and boxes take their own keys.
    if (!window_ || !window_->isActiveWindow() || QApplication::activePopupWidget()) return false;
    switch (type) {
      case QEvent::ShortcutOverride:
        // Alt and F10 never reach the menu bar: every key is the game's.
        e->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (obj != static_cast<QObject*>(window_->windowHandle())) return true;
        KeyEvent(static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
        return true;
      default:
        return false;
    }
  }

  MainWindow* window_ = nullptr;
  GameView* view_ = nullptr;

 private:
  void BuildMenu() {
    for (const auto& popup : res_.menu) {
      QMenu* m = window_->menuBar()->addMenu(FromBig5(popup.title));
      for (const auto& item : popup.items) {
        QAction* a = m->addAction(FromBig5(item.text));
        uint32_t cmd = item.command;
        actions_[cmd] = a;
        QObject::connect(a, &QAction::triggered, [this, cmd] {
          Event e;
          e.type = EventType::Command;
          e.key = cmd;
          Push(e);
        });
      }
      QObject::connect(m, &QMenu::aboutToShow, [this, m] {
        if (!provider_) return;
        for (auto& [cmd, action] : actions_) {
          if (!m->actions().contains(action)) continue;
          std::string t = provider_(cmd);
          if (!t.empty()) action->setText(FromBig5(t));
        }
      });
    }
  }

  QApplication app_;
  QTranslator translator_;
  WindowResources res_;
  std::deque<Event> events_;
  Rect pending_{};
  bool quitPosted_ = false;
  std::unique_ptr<WaitEnd> waitEnd_;
  bool waitLimited_ = false;
  uint32_t waitUntilMs_ = 0;
  QSocketNotifier* signals_ = nullptr;
  std::optional<QPoint> normalPos_;
  MenuTextProvider provider_ = nullptr;
  std::map<uint32_t, QAction*> actions_;
};

}  // namespace

std::unique_ptr<Host> CreateDesktopHost(int& argc, char** argv, const WindowResources& res) {
  return std::make_unique<DesktopHostImpl>(argc, argv, res);
}

}  // namespace plat
