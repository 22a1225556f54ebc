/*
 * Makes zip backups of folders by two routes that both end in a packman. zaloha() packs the given
 * folders to a given path without asking anything. filezal() builds the list of data folders and
 * passes it to fzaloha(), which drops the missing ones, lets the user choose the file, packs with
 * a progress window and tells the outcome. Packing errors are reported by the packman itself, so
 * the code here only passes the failure on.
 */
#include "programs/backup/backups.h"

#include <QScopeGuard>

#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "programs/backup/packman.h"
#include "programs/backup/progress_windows.h"

namespace dms {
namespace {

constexpr int kMostArchivedFolders = 6;
constexpr char kBackupTitle[] = "Záloha dat";

// The list is taken by value, so sorting leaves the caller's order alone; folders with an equal
// order keep their sequence. Missing folders must be dropped here, because one of them would make
// loadfileinf() fail for the whole backup. A kind other than "D" takes just the files directly in
// the folder.
std::vector<packman::Source> existingFolders(const FileSystem& files, BackupList list) {
    std::ranges::stable_sort(list.laCesta, {}, &BackupList::Folder::order);
    std::vector<packman::Source> sources;
    for (const BackupList::Folder& folder : list.laCesta) {
        if (files.isFolder(folder.path))  // a company has only the folders of the modules that it uses
            sources.push_back({folder.path, folder.kind == "D", folder.mask});
    }
    return sources;
}

/// What a backup says of the links to folders that it left out; empty when there were none.
QString skippedLinksNote(const QStringList& links) {
    if (links.isEmpty())
        return {};
    constexpr int kShownLinks = 5;
    QString note = "\n\nOdkazy na složky nebyly zálohovány (jsou zapsány v protokolu chyb):";
    for (const QString& link : links.mid(0, kShownLinks))
        note += "\n" + link;
    // With seven links, five are listed and the last line counts the other 2; with exactly five
    // there is no such line.
    if (links.size() > kShownLinks)
        note += QString("\n… a %1 dalších").arg(links.size() - kShownLinks);
    return note;
}

bool packWithProgress(Context& context, const QString& archive, std::vector<packman::Source> sources,
                      QStringList& skippedLinks) {
    packman archiver(context, archive, std::move(sources));
    archiver.cminpath = context.configuration().cfn_qvdata;
    // The total is passed as a plain number, so packprocess() always receives one and opens the
    // window with the bar.
    archiver.onProgress = [&](const QString& file, qint64 done, qint64 total) {
        packprocess(context, fileNameOf(archive), file, done, total);
    };
    // Drops the progress window on every way out, exceptions included, and thus before fzaloha()
    // shows its closing message.
    const auto closeWindow = qScopeGuard([&] { context.variables.gowkmess.reset(); });
    const bool written = archiver.loadfileinf() && archiver.arch_add();
    skippedLinks = archiver.skippedLinks();
    return written;
}

}  // namespace

// A missing folder fails the whole archive here, as nothing filters the list first. The result is
// not returned: a caller learns of a failure only through the packman's report.
void zaloha(Context& context, const QString& archive, const QStringList& folders) {
    std::vector<packman::Source> sources;
    for (const QString& folder : folders.mid(0, kMostArchivedFolders)) {
        if (trim(folder).isEmpty())
            break;
        sources.push_back({folder});
    }
    packman archiver(context, archive, std::move(sources));
    archiver.cminpath = context.files().workingFolder();
    if (archiver.loadfileinf())
        archiver.arch_add();
}

void filezal(Context& context) {
    BackupList list;
    // Counts from 1 to 16, so that the sort in existingFolders() keeps the sequence written below.
    int order = 0;
    for (const char* name :
         {"doklrady", "free", "komunikw", "mzdy", "promajw", "prospw", "salon", "service", "servis", "sklady",
          "system", "temp", "uzivatel", "vozidla", "zakaznik", "ident"})
        list.laCesta.push_back(
            {withSeparator(joinPath(context.configuration().cfn_qvdata, name)), "*.*", "D", ++order});
    ozaloha(context).fzaloha("C", list);
}

bool ozaloha::fzaloha(const QString& mode, const BackupList& list) {
    if (mode != "C")
        throw Error(kInvalidArgument, QString("Druh zálohy „%1“ neexistuje.").arg(mode));
    auto sources = existingFolders(context_.files(), list);
    if (sources.empty()) {
        tell("Žádná ze zálohovaných složek neexistuje.", Icon::Stop);
        return false;
    }
    const auto target = chooseTarget();
    if (!target || !gp_bef_zal())
        return false;
    QStringList skippedLinks;
    const bool written = packWithProgress(context_, *target, std::move(sources), skippedLinks);
    // Runs after a failed pack as well, but not when the choice of the file was cancelled, since
    // that has returned already.
    gp_aft_zal();
    if (written)
        tell(QString("Záloha byla uložena do souboru\n%1").arg(*target) + skippedLinksNote(skippedLinks),
             Icon::Information);
    return written;
}

std::optional<QString> ozaloha::chooseTarget() const {
    // The name goes down to the minute only, so a second backup within that minute proposes the
    // same file and leads to the question about overwriting.
    const QString name = "zaloha_" + context_.clock.now().toString("yyyy-MM-dd_HHmm") + ".zip";
    const QString proposed = context_.files().resolve(joinPath(context_.configuration().uzi_sloncc, name));
    const auto target = context_.desktop.chooseFileToSave({kBackupTitle, proposed, "Archivy ZIP (*.zip)"});
    // A cancelled choice, an invalid name and a refusal to overwrite all come back as nullopt,
    // which fzaloha() takes as the end of the backup.
    if (target && !isValidFileName(fileNameOf(*target))) {
        tell(QString("„%1“ není platné jméno souboru.").arg(fileNameOf(*target)), Icon::Stop);
        return std::nullopt;
    }
    if (!target || !context_.files().isFile(*target))
        return target;
    const Answer answer =
        context_.desktop.show({.text = QString("Soubor %1 už existuje. Přepsat?").arg(*target),
                               .title = kBackupTitle,
                               .icon = Icon::Question,
                               .buttons = Buttons::YesNo,
                               .defaultButton = 1});
    return answer == Answer::Yes ? target : std::nullopt;
}

void ozaloha::tell(const QString& text, Icon icon) const {
    context_.desktop.show({.text = text, .title = kBackupTitle, .icon = icon});
}

}  // namespace dms
