#pragma once

#include "platform/values/row.h"

// The suite's component for the electronic signature of printed documents.
namespace dms {

/// What a caller tells about the document that is to be signed.
struct SignatureData {
    QString cis_dok;  ///< document number
    QString klic1;    ///< the application's key, ten characters at most; a job order's number
    QString report;   ///< set by the print dialog: the working copy of the report definition
    Record details;   ///< whatever else the caller and the component agree on
};

/// Identifies a document among all that were ever signed.
struct SignatureRequest {
    QString cis_dok;
    int apl_id = 0;
    QString klic1;
};

/// `goQV.oSignature`: how the last signing went.
struct SignatureOutcome {
    enum State { kUnsigned = 0, kSigned = 1, kDeferred = 2 };

    State iEpodpis = kUnsigned;
    QString oPdfFile;  ///< the signed file
};

class comm_signature {
public:
    /// Any other result is an error, which `cErrorMessage` describes.
    enum Result { kDone = 1, kDeferred = 2, kCancelled = -99 };

    virtual ~comm_signature() = default;

    /// Whether signing is available at all.
    virtual bool _is_active() = 0;
    /// Looks the document up and fills `oDoc`. kDone when the query worked.
    virtual int _is_signed(const SignatureRequest& request) = 0;
    /// Renders, signs, prints and files the document, and fills `oPdffile`.
    virtual int _sign(const SignatureData& document) = 0;

    struct {
        QString cPDFFile;  ///< the document's signed PDF; empty when it is not signed
    } oDoc;
    QString oPdffile;
    QString cSessionLabel;  ///< shown by the component while it signs
    QString cErrorMessage;
};

}  // namespace dms
