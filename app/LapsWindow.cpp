#include "LapsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "app/ProgramTitle.h"
#include "controls/forms/PictureBox.h"
#include "platform/system/Folders.h"
#include "platform/windowing/MessageBoxes.h"
#include "records/LapSheet.h"
#include "stopwatch/LapHistory.h"

namespace {

constexpr int NoteColumn = 6;

// The marks in colour beside their words, which a screen reader reads.
QColor markColour(LapHistory::Mark mark) {
    switch (mark) {
        case LapHistory::Mark::Fastest:
            return QColor(0xC8, 0xF0, 0xC8);
        case LapHistory::Mark::Slowest:
            return QColor(0xF8, 0xD0, 0xD0);
        case LapHistory::Mark::None:
            break;
    }
    return {};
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

    m_table = new QTableWidget(0, static_cast<int>(LapSheet::headers().size()), this);
    m_table->setObjectName(QStringLiteral("lapTable"));
    m_table->setHorizontalHeaderLabels(LapSheet::headers());
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A note is typed after F2 or a double-click, never by a key that starts typing: Space
    // in the table is the stopwatch's lap.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(QStringLiteral("计次列表"));
    m_table->setToolTip(QStringLiteral("双击或按 F2 输入备注；Ctrl+C 复制，Ctrl+E 导出"));
    connect(m_table, &QTableWidget::cellChanged, this, &LapsWindow::noteEdited);
    // A lap's only cell to type in is its note: F2 or a double-click anywhere on the row
    // types there.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column != NoteColumn) m_table->setCurrentCell(row, NoteColumn);
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { m_table->editItem(m_table->item(row, NoteColumn)); });

    m_copyButton = new QPushButton(QStringLiteral("复制"), this);
    m_copyButton->setToolTip(QStringLiteral("复制选中的计次（未选中时复制全部）：Ctrl+C"));
    m_exportButton = new QPushButton(QStringLiteral("导出…"), this);
    m_exportButton->setToolTip(QStringLiteral("把全部计次导出为 CSV 文件：Ctrl+E"));
    connect(m_copyButton, &QPushButton::clicked, this, &LapsWindow::copyLaps);
    connect(m_exportButton, &QPushButton::clicked, this, &LapsWindow::exportLaps);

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

void LapsWindow::showLaps() {
    const std::size_t count = m_source.history().laps().size();
    for (auto row = static_cast<std::size_t>(m_table->rowCount()); row < count; ++row) addRow(row);
    for (std::size_t lap = 0; lap < count; ++lap) showRow(lap);
    if (count > 0) m_table->scrollToBottom();
    showCurrentLap();
}

void LapsWindow::showCurrentLap() {
    m_currentLap->clearAndPrint(durationText(m_source.history().currentLap(m_source.elapsed())));
}

bool LapsWindow::keysTakenByControl() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    // A note's editor is a child of the table's own.
    const bool typingNote = focus != m_table && m_table->isAncestorOf(focus);
    return typingNote || qobject_cast<const QAbstractButton*>(focus) != nullptr;
}

// The note is the user's: set once, when the row is made, and never written over.
void LapsWindow::addRow(std::size_t lap) {
    const QSignalBlocker quiet(m_table);
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    for (int column = 0; column < m_table->columnCount(); ++column) {
        auto* item = new QTableWidgetItem;
        if (column != NoteColumn) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, column, item);
    }
    m_table->item(row, NoteColumn)->setText(m_source.history().laps()[lap].note);
}

// The other cells change as the group's marks move with each lap.
void LapsWindow::showRow(std::size_t lap) {
    const QSignalBlocker quiet(m_table);
    const QStringList cells = LapSheet::row(m_source.history(), lap);
    const QColor colour = markColour(m_source.history().markOf(lap));
    const int row = static_cast<int>(lap);
    for (int column = 0; column < NoteColumn; ++column) {
        QTableWidgetItem* item = m_table->item(row, column);
        if (item->text() != cells[column]) item->setText(cells[column]);
        item->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
    }
}

void LapsWindow::noteEdited(int row, int column) {
    if (column != NoteColumn) return;
    m_source.setNote(static_cast<std::size_t>(row), m_table->item(row, column)->text());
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
        return;
    }
    m_messageBoxes.show(QStringLiteral("无法导出到文件“%1”：%2。")
                            .arg(QDir::toNativeSeparators(path), file.errorString()),
                        ProgramTitle, MessageIcon::Error);
}
