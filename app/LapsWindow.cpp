#include "LapsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <set>

#include "app/LapsModel.h"
#include "app/ProgramTitle.h"
#include "controls/forms/PictureBox.h"
#include "platform/system/Folders.h"
#include "platform/windowing/MessageBoxes.h"
#include "records/LapSheet.h"
#include "stopwatch/LapHistory.h"

namespace {

constexpr int NoteColumn = static_cast<int>(LapSheet::Column::Note);

// The widest text of each column but the note's, which takes the rest of the width: a group
// or a lap number of a long run, and times of 100 hours or more.
const std::array<QString, NoteColumn> WidestCells = {QStringLiteral("000"),
                                                     QStringLiteral("00000"),
                                                     QStringLiteral("000:00:00.000"),
                                                     QStringLiteral("000:00:00.000"),
                                                     QStringLiteral("−000:00:00.000"),
                                                     QStringLiteral("最慢")};

// The columns sized by the font rather than by their cells, which would read every lap each
// time the window opens and each time a lap comes. A cell's width is what the style gives
// its text, as the table's own sizing asks, and the grid line beside it.
void sizeColumns(QTableView* table) {
    QStyleOptionViewItem cell;
    cell.initFrom(table);
    cell.features = QStyleOptionViewItem::HasDisplay;
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < NoteColumn; ++column) {
        cell.text = WidestCells[static_cast<std::size_t>(column)];
        const int width =
            table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, table).width() + 1;
        header->resizeSection(column, std::max(header->sectionSizeHint(column), width));
    }
    header->setStretchLastSection(true);
}

}  // namespace

const QString LapsWindow::Title = QStringLiteral("计次详情");

LapsWindow::LapsWindow(Source source, MessageBoxes& messageBoxes, QWidget* parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source)), m_messageBoxes(messageBoxes) {
    setWindowTitle(Title + QStringLiteral(" - ") + ProgramTitle);
    setObjectName(QStringLiteral("laps"));

    auto* currentCaption = new QLabel(QStringLiteral("当前单圈："), this);
    m_currentLap = new PictureBox(this);
    m_currentLap->setObjectName(QStringLiteral("currentLap"));
    QFont timeFont = font();
    timeFont.setPointSizeF(timeFont.pointSizeF() * 1.5);
    m_currentLap->setPrintFont(timeFont);
    m_currentLap->setMinimumSize(
        QFontMetrics(timeFont).horizontalAdvance(QStringLiteral("000:00:00.000")) + 8,
        QFontMetrics(timeFont).height() + 4);
    m_currentLap->setAccessibleName(QStringLiteral("当前单圈"));
    // Read when asked, not announced every frame.
    m_currentLap->setSpokenText(
        [this] { return durationText(m_source.history().currentLap(m_source.elapsed())); });
    currentCaption->setBuddy(m_currentLap);

    makeTable();

    m_copyButton = new QPushButton(QStringLiteral("复制"), this);
    m_copyButton->setToolTip(QStringLiteral("复制选中的计次（未选中时复制全部）：Ctrl+C"));
    m_exportButton = new QPushButton(QStringLiteral("导出…"), this);
    m_exportButton->setToolTip(QStringLiteral("把全部计次导出为 CSV 文件：Ctrl+E"));
    connect(m_copyButton, &QPushButton::clicked, this, &LapsWindow::copyLaps);
    connect(m_exportButton, &QPushButton::clicked, this, &LapsWindow::exportLaps);
    // A click leaves the keyboard with the table, where Space is a lap; Tab still reaches
    // the buttons.
    m_copyButton->setFocusPolicy(Qt::TabFocus);
    m_exportButton->setFocusPolicy(Qt::TabFocus);

    auto* top = new QHBoxLayout;
    top->addWidget(currentCaption);
    top->addWidget(m_currentLap);
    top->addStretch();
    top->addWidget(m_copyButton);
    top->addWidget(m_exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table);

    // In this window only: the main window's Ctrl+C copies the slots.
    for (const auto& [keys, action] :
         {std::pair{QKeySequence(Qt::CTRL | Qt::Key_C), &LapsWindow::copyLaps},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_E), &LapsWindow::exportLaps}}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
    resize(640, 420);
    // The table first: Space there is a lap, where on a button it would press the button.
    m_table->setFocus();
    showLaps();
}

void LapsWindow::makeTable() {
    m_laps = new LapsModel(m_source.history, m_source.setNote, this);
    m_table = new QTableView(this);
    m_table->setModel(m_laps);
    m_table->setObjectName(QStringLiteral("lapTable"));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A note is typed after F2 or a double-click, never by a key that starts typing: Space
    // in the table is the stopwatch's lap.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    sizeColumns(m_table);
    m_table->setAccessibleName(QStringLiteral("计次列表"));
    m_table->setToolTip(QStringLiteral("双击或按 F2 输入备注；Ctrl+C 复制，Ctrl+E 导出"));
    // A lap's only cell to type in is its note: F2 or a double-click anywhere on the row
    // types there. The current cell moves without selecting its row, so that only the
    // user's own selection narrows a copy.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid() || current.column() == NoteColumn) return;
                m_table->selectionModel()->setCurrentIndex(current.siblingAtColumn(NoteColumn),
                                                           QItemSelectionModel::NoUpdate);
            });
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { m_table->edit(index.siblingAtColumn(NoteColumn)); });
    followLaps();
}

// The rows' range grows with each lap. While a note is typed the table stays, so that the
// note's editor stays in view and keeps the keyboard.
void LapsWindow::followLaps() {
    QScrollBar* rows = m_table->verticalScrollBar();
    connect(rows, &QScrollBar::valueChanged, this,
            [this, rows](int value) { m_followsLaps = value == rows->maximum(); });
    connect(rows, &QScrollBar::rangeChanged, this, [this, rows](int, int maximum) {
        if (m_followsLaps && !typingNote()) {
            rows->setValue(maximum);
        }
    });
}

// Space in the table is the stopwatch's lap, which the key state has seen at the window: it
// does not also select the current row, which would narrow the next copy to that lap.
bool LapsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LapsWindow::showLaps() {
    m_laps->showNewLaps();
    showCurrentLap();
}

void LapsWindow::showCurrentLap() {
    m_currentLap->clearAndPrint(durationText(m_source.history().currentLap(m_source.elapsed())));
}

bool LapsWindow::keysTakenByControl() const {
    return typingNote() || qobject_cast<const QAbstractButton*>(focusWidget()) != nullptr;
}

// A note's editor is a child of the table's own, and closes when it loses the keyboard.
bool LapsWindow::typingNote() const {
    const QWidget* focus = focusWidget();
    return focus && focus != m_table && m_table->isAncestorOf(focus);
}

void LapsWindow::copyLaps() {
    std::set<std::size_t> chosen;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        chosen.insert(static_cast<std::size_t>(index.row()));
    }
    if (chosen.empty()) {
        for (std::size_t lap = 0; lap < m_source.history().laps().size(); ++lap) {
            chosen.insert(lap);
        }
    }
    QApplication::clipboard()->setText(
        LapSheet::tabText(m_source.history(), {chosen.begin(), chosen.end()}));
}

// The file is written whole or not at all: a failed export leaves what was there.
void LapsWindow::exportLaps() {
    const QString suggested = documentsDirectory() + QLatin1Char('/') +
                              LapSheet::csvFileName(QDateTime::currentDateTime());
    const QString path = m_messageBoxes.chooseFileToSave(QStringLiteral("导出计次"), suggested,
                                                         QStringLiteral("CSV 文件 (*.csv)"));
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(LapSheet::csv(m_source.history())) >= 0 &&
        file.commit()) {
        m_source.exported();
        return;
    }
    m_messageBoxes.show(QStringLiteral("无法导出到文件“%1”：%2。")
                            .arg(QDir::toNativeSeparators(path), file.errorString()),
                        ProgramTitle, MessageIcon::Error);
}
