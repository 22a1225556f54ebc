#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Packs the folders with their subfolders into a zip archive: at most six, up to the first empty one.
void zaloha(Context& context, const QString& archive, const QStringList& folders);

/// Backs up the sixteen data folders under `goQV.cfn_qvdata`, to where the user chooses.
void filezal(Context& context);

/// Hooks before and after a backup; neither has anything to do.
inline bool gp_bef_zal() {
    return true;
}
inline bool gp_aft_zal() {
    return true;
}

/// What a backup takes.
struct BackupList {
    struct Folder {
        QString path;
        QString mask;
        QString kind;  ///< "D": with its subfolders
        int order = 0;
    };
    std::vector<Folder> laCesta;
};

/// A backup as the user sees it: the choice of its file, its progress and its outcome.
class ozaloha {
public:
    explicit ozaloha(Context& context) : context_(context) {}

    /// Mode "C", a complete backup, is the only one; any other throws kInvalidArgument. The folders that
    /// exist go into one zip file, by their paths from `goQV.cfn_qvdata`. False when no backup was made.
    bool fzaloha(const QString& mode, const BackupList& list);

private:
    std::optional<QString> chooseTarget() const;
    void tell(const QString& text, Icon icon) const;

    Context& context_;
};

}  // namespace dms
