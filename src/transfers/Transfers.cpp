/*
 * Runs the three transfer commands in one order: refuse a second transfer, check ports, confirm,
 * prepare data, open streams, then hand everything to a dialog through run(). From then on the
 * dialog owns the streams and job, and ends the transfer itself. m_open remembers that dialog; the
 * QPointer becomes null if the dialog is deleted. A DATA LOAD also gives its dialog a finishing
 * step that calls finishLoad with the job, so the received image is checked and accepted here.
 */
#include "transfers/Transfers.h"

#include "data/Module1.h"
#include "forms/Window1.h"
#include "midi/MidiKit.h"
#include "transfers/DataDumpJob.h"
#include "transfers/DataLoadJob.h"
#include "transfers/FirmwareJob.h"
#include "transfers/Window2.h"
#include "transfers/Window3.h"
#include "transfers/Window4.h"
#include "transfers/core/FirmwareSplitter.h"
#include "ui/Prompts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString kSelectOutput = QStringLiteral("Select a MIDI OUT device !!!");
const QString kSelectInputAndOutput = QStringLiteral("Select a MIDI IN / OUT device !!!");
const QString kInvalidData = QStringLiteral("Invalid Data !!!");
const QString kInputOverflow =
    QStringLiteral("The MIDI input overflowed and data was lost. Nothing was loaded; the data being edited is unchanged.");

// The DUMP and LOAD confirmation: the unit's set-up (eight blanks before
// the second line), what will change, if anything, and the question.
bool confirmed(Prompts &prompts, const QString &whatChanges)
{
    QStringList lines{QStringLiteral("The VARLOX must be in"), QStringLiteral("        SETUP->UTILITY->MIDI SYSEX DATA.")};
    // With no change line the prompt is the two set-up lines and the question, as for a DATA LOAD
    // when ChangeCheck is not 1.
    if (!whatChanges.isEmpty())
        lines << whatChanges;
    lines << QStringLiteral("Do you want to continue?");
    return prompts.askYesNo(lines.join(QLatin1Char('\n'))) == Prompts::Answer::Yes;
}

} // namespace

Transfers::Transfers(Window1 &window, varlox::Module1 &m, MidiKit &kit, Prompts &prompts,
                     std::function<void()> showAcceptedImage)
    : m_window(window), m_module(m), m_kit(kit), m_prompts(prompts),
      m_showAcceptedImage(std::move(showAcceptedImage)),
      m_tabPanel(window.control<QWidget>(QStringLiteral("TabPanel1"))),
      m_midiIn(window.control<QComboBox>(QStringLiteral("ChooseMidiIn_PopMenu"))),
      m_midiOut(window.control<QComboBox>(QStringLiteral("ChooseMidiOut_PopMenu")))
{
}

// ---- The commands ---------------------------------------------------------------

bool Transfers::DataDump()
{
    // The open-dialog check comes first, and the || stops there. So a second DATA DUMP during any
    // transfer only raises the running dialog and shows no port message.
    if (bringOpenDialogForward() || !requireOutput())
        return true;
    if (!confirmed(m_prompts, QStringLiteral("The VARLOX data will be changed.")))
        return true;
    // The dump sends the image as it is now, from a copy of its own.
    m_module.MakeOutputFile();
    auto output = openOutput();
    if (!output)
        return true;
    auto job = std::make_unique<DataDumpJob>(*output, m_module.OutBuffer);
    std::vector<std::unique_ptr<MidiKitStream>> streams;
    streams.push_back(std::move(output));
    run(new Window2(m_tabPanel, &m_window), std::move(streams), std::move(job));
    return true;
}

bool Transfers::DataLoad()
{
    if (bringOpenDialogForward())
        return true;
    // SysExChange runs before the ports are checked, so it runs even when the command then stops
    // for a missing port; ChangeCheck is read only after it.
    m_module.SysExChange();
    if (!requireInputAndOutput())
        return true;
    if (!confirmed(m_prompts, m_module.ChangeCheck == 1 ? QStringLiteral("The current edit will be changed.") : QString()))
        return true;
    auto input = openInput();
    if (!input)
        return true;
    auto output = openOutput();
    if (!output)
        return true; // the input closes as it goes
    auto job = std::make_unique<DataLoadJob>(*input, *output);
    auto *dialog = new Window3(m_tabPanel, &m_window);
    // The lambda holds a raw pointer to the job and is called from the dialog's finishing step.
    // The dialog owns the job once start() has taken it.
    dialog->setFinishingStep([this, load = job.get()] { finishLoad(*load); });
    std::vector<std::unique_ptr<MidiKitStream>> streams;
    // Both streams go to the dialog, which closes every one of them at the end.
    streams.push_back(std::move(input));
    streams.push_back(std::move(output));
    run(dialog, std::move(streams), std::move(job));
    return true;
}

bool Transfers::FileUpdate()
{
    if (bringOpenDialogForward() || !requireOutput())
        return true;
    const QString name = m_prompts.openFileName(kSyxFilter);
    // An empty name ends the command with no message and nothing stored.
    if (name.isEmpty())
        return true;
    transfers::FirmwareSplit split = transfers::readFirmwareFile(QFileInfo(name).filesystemFilePath());
    // NotFound carries no reason text, so it ends silently. Every other refusal carries a reason
    // that names the file, and is shown below.
    if (split.status == transfers::FirmwareSplit::Status::NotFound)
        return true;
    if (!split.ok()) {
        m_prompts.message(QString::fromStdString(split.error));
        return true;
    }
    // Bytes between the messages (and after the last) are not sent: a write
    // must start at an F0. The split has counted them; the unit needs none.
    transfers::storeFirmware(m_module, std::move(split.messages));
    auto output = openOutput();
    if (!output)
        return true;
    auto job = std::make_unique<FirmwareJob>(*output, m_module);
    std::vector<std::unique_ptr<MidiKitStream>> streams;
    streams.push_back(std::move(output));
    run(new Window4(m_tabPanel, &m_window), std::move(streams), std::move(job));
    return true;
}

void Transfers::finishLoad(const DataLoadJob &job)
{
    // Only Received changes anything. A refused image and an overflow each show one message, and
    // Cancelled or Running ends with nothing shown.
    switch (job.outcome()) {
    case DataLoadJob::Outcome::Received:
        // Validated as File Open validates; a refusal changes nothing.
        if (!m_module.AcceptIncoming(job.received())) {
            m_prompts.message(kInvalidData);
            return;
        }
        m_showAcceptedImage();
        m_module.SysExType = 1;
        return;
    case DataLoadJob::Outcome::Overflowed:
        m_prompts.message(kInputOverflow);
        return;
    case DataLoadJob::Outcome::Cancelled:
    case DataLoadJob::Outcome::Running:
        return;
    }
}

// ---- The plumbing --------------------------------------------------------------

TransferDialog *Transfers::openDialog() const
{
    // A dialog that has ended counts as no open transfer even while its object still exists, so a
    // new command may start.
    return m_open && !m_open->ended() ? m_open.data() : nullptr;
}

bool Transfers::bringOpenDialogForward()
{
    TransferDialog *open = openDialog();
    if (!open)
        return false;
    open->raise();
    open->activateWindow();
    return true;
}

bool Transfers::portChosen(const QComboBox *menu) const
{
    // QComboBox reports -1 when no row is current, as with an empty list, so such a menu counts as
    // unchosen.
    return menu->currentIndex() >= 0;
}

bool Transfers::requireOutput()
{
    if (portChosen(m_midiOut))
        return true;
    m_prompts.message(kSelectOutput);
    return false;
}

bool Transfers::requireInputAndOutput()
{
    if (portChosen(m_midiOut) && portChosen(m_midiIn))
        return true;
    m_prompts.message(kSelectInputAndOutput);
    return false;
}

std::unique_ptr<MidiKitStream> Transfers::openOutput()
{
    auto stream = std::make_unique<MidiKitStream>(m_kit);
    // Any nonzero result is reported with its number. The stream is then dropped, which destroys
    // it, and the caller gets nothing.
    if (const std::int64_t result = stream->OpenOutput(m_module.MidiOutID, 10000, 0); result != 0) {
        m_prompts.message(QStringLiteral("OpenOutput returns ") + QString::number(result));
        return nullptr;
    }
    return stream;
}

std::unique_ptr<MidiKitStream> Transfers::openInput()
{
    auto stream = std::make_unique<MidiKitStream>(m_kit);
    if (const std::int64_t result = stream->OpenInput(m_module.MidiInID, transfers::kLoadInputEvents); result != 0) {
        m_prompts.message(QStringLiteral("OpenInput returns ") + QString::number(result));
        return nullptr;
    }
    // The filter is set only on a stream that opened.
    stream->SetFilter(midi::kSysExOnlyFilter);
    return stream;
}

void Transfers::run(TransferDialog *dialog, std::vector<std::unique_ptr<MidiKitStream>> streams,
                    std::unique_ptr<transfers::TransferJob> job)
{
    // The tab panel disabled here is enabled again by the dialog's end, not by this class. m_open
    // is set before start(), so the dialog counts as open as soon as it has the job.
    m_tabPanel->setEnabled(false);
    m_open = dialog;
    dialog->show();
    dialog->start(std::move(streams), std::move(job));
}
