#include "CodeSignature.h"

#include <softpub.h>
#include <wintrust.h>

#include <cstring>
#include <memory>
#include <string>

#include "Global.h"

// Build settings (plugin/CMakeLists.txt): whose signature the files must carry, and the switch for
// sites whose files are not signed.
#ifndef QUILLET_CORE_SIGNER
#error QUILLET_CORE_SIGNER is not set
#endif
#ifndef QUILLET_CORE_SIGNATURE_CHECK
#error QUILLET_CORE_SIGNATURE_CHECK is not set
#endif

namespace {

// WinVerifyTrust's state for one file; its provider data lives until the state is closed.
class TrustState {
public:
    TrustState(const wchar_t* path, HANDLE file) {
        fileInfo_.cbStruct = sizeof fileInfo_;
        fileInfo_.pcwszFilePath = path;
        fileInfo_.hFile = file;
        data_.cbStruct = sizeof data_;
        data_.dwUIChoice = WTD_UI_NONE;
        // The roots of the deployment carry no revocation lists; digest, signature and chain decide.
        data_.fdwRevocationChecks = WTD_REVOKE_NONE;
        data_.dwUnionChoice = WTD_CHOICE_FILE;
        data_.pFile = &fileInfo_;
        data_.dwStateAction = WTD_STATEACTION_VERIFY;
        data_.dwProvFlags = WTD_REVOCATION_CHECK_NONE;
        result_ = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action_, &data_);
    }
    ~TrustState() {
        data_.dwStateAction = WTD_STATEACTION_CLOSE;
        WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action_, &data_);
    }
    TrustState(const TrustState&) = delete;
    TrustState& operator=(const TrustState&) = delete;

    LONG Result() const { return result_; }
    CRYPT_PROVIDER_SGNR* Signer() const {
        CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(data_.hWVTStateData);
        return provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
    }

private:
    GUID action_ = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    WINTRUST_FILE_INFO fileInfo_ = {};
    WINTRUST_DATA data_ = {};
    LONG result_;
};

const wchar_t kSigner[] = L"" QUILLET_CORE_SIGNER;

std::wstring CommonName(PCCERT_CONTEXT certificate) {
    wchar_t name[256] = {};
    CertGetNameStringW(certificate, CERT_NAME_ATTR_TYPE, 0, const_cast<char*>(szOID_COMMON_NAME), name, 256);
    return name;
}

// No list of usages allows every one; a list must hold code signing. Wine builds the chain without
// asking for a usage, so a certificate made for TLS servers alone would pass otherwise.
bool MaySignCode(PCCERT_CONTEXT certificate) {
    PCERT_EXTENSION extension = CertFindExtension(szOID_ENHANCED_KEY_USAGE, certificate->pCertInfo->cExtension,
                                                  certificate->pCertInfo->rgExtension);
    if (!extension) return true;
    CLocalMemory decoded;
    DWORD size = 0;
    if (!CryptDecodeObjectEx(X509_ASN_ENCODING, X509_ENHANCED_KEY_USAGE, extension->Value.pbData,
                             extension->Value.cbData, CRYPT_DECODE_ALLOC_FLAG, nullptr, decoded.Receive(), &size))
        return false;
    const CERT_ENHKEY_USAGE* usage = static_cast<const CERT_ENHKEY_USAGE*>(decoded.Get());
    bool codeSigning = false;
    for (DWORD i = 0; i < usage->cUsageIdentifier; ++i)
        codeSigning = codeSigning || std::strcmp(usage->rgpszUsageIdentifier[i], szOID_PKIX_KP_CODE_SIGNING) == 0;
    return codeSigning;
}

}  // namespace

CCodeSignature::CCodeSignature(const char* path)
    : path_(path),
      file_(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
      openError_(file_.IsValid() ? 0 : GetLastError()) {}

bool CCodeSignature::Verify(CString& why) {
    if (!QUILLET_CORE_SIGNATURE_CHECK) return true;
    if (!file_.IsValid()) {
        why.Format("file not opened, error %lu", openError_);
        return false;
    }
    std::unique_ptr<wchar_t[]> widePath(CGlobal::AnsiToWide(path_));
    TrustState trust(widePath.get(), file_.Get());
    if (trust.Result() != 0) {
        why.Format("signature not valid, error 0x%08lX", static_cast<unsigned long>(trust.Result()));
        return false;
    }
    CRYPT_PROVIDER_SGNR* signer = trust.Signer();
    if (!signer || !signer->pChainContext) {
        why = "no signer chain";
        return false;
    }
    DWORD status = signer->pChainContext->TrustStatus.dwErrorStatus;
    if (status != 0) {
        why.Format("certificate chain not trusted, status 0x%08lX", status);
        return false;
    }
    CRYPT_PROVIDER_CERT* certificate = WTHelperGetProvCertFromChain(signer, 0);
    if (!certificate) {
        why = "no signer certificate";
        return false;
    }
    if (!MaySignCode(certificate->pCert)) {
        why = "signer certificate not made for code signing";
        return false;
    }
    const std::wstring subject = CommonName(certificate->pCert);
    if (subject != kSigner) {
        why.Format("signer \"%s\" is not \"%s\"", CGlobal::WideToAnsi(subject.c_str()).GetString(),
                   CGlobal::WideToAnsi(kSigner).GetString());
        return false;
    }
    return true;
}
