/*
 * Holds the text of a new configuration file as a template and writes it with the alias filled in.
 * Keys without a leading semicolon take effect at once; the others only document the default that
 * holds while they stay commented out. The two must therefore agree: when a default changes in the
 * code that reads the configuration, the commented line here has to change with it.
 */
#include "core/setup/DefaultConfiguration.h"

#include "core/Configuration.h"
#include "platform/files/Files.h"

namespace {

// In plain ASCII, so that an editor that knows nothing of Windows-1250 cannot spoil it.
constexpr auto commentedFile = R"(; Brelinda: the settings of this workstation, in the Windows-1250 code page.
; A key behind ";" shows its default. Remove the ";" to change it.

[Kvelmira]

; The database to start with. Each warehouse has its own.
AliasName=%1
; The shop number ends the names of the tables. Choose it before the database is created.
;Kvelmira=0001

; Exactly TCPIP means the PostgreSQL database <ServerName>_<AliasName> at Host and Port;
; the account and its password come from PGUSER and ~/.pgpass.
; Anything else means the file <AliasName>.sqlite in this folder.
;Protocol=LOCAL
;Host=127.0.0.1
;Port=25445
;ServerName=KLT
;StationName=USER

; 1 always asks for name and password; 0 first tries the name of the system user.
;LoginForm=0

; Ano when the basic prices include VAT.
ZakladniCenySDPH=Ne
; The high, reduced and zero VAT rates, and the ones before them, as they are in force.
; Without these keys the rates are 21, 15, 0 and, before them, 20, 14, 0.
Dan22=21
Dan05=12
;Dan00=0
DanOld22=21
DanOld05=15
;DanOld00=0
; The currency printed on documents; by default the Czech crown.
;Mena=

; The installation variant, 0 to 6, which selects print layouts and a few rules.
;UserRequestType=0
; The customer and the branch that stand for the repair shop.
;OpravnaOdb=0000001
;OpravnaPob=001
; The accounting codes of internal and external rent invoices.
;UctKodInt=2301
;UctKodExt=2302
; Copies of a printed repricing and stocktaking.
;PocetTiskuPreceneni=1
;PocetTiskuInventury=1
; What begins the footer line of documents, and the firm's title on sale invoices of variant 2.
;PrintFooterText=Brelinda
;TitulFirmy=
; On in-house invoices: the head office, the issuing division and who issues them.
;VnitroFirma=
;VnitroAdresa=
;VnitroIC=
;VnitroUtvar=
;VnitroVystavil=
;VnitroVystavilTel=

; A relative path starts at this folder.
;LogoFile=Logo.bmp
;CestaData=data
;CestaImport=Import
; Where reports are exported; by default the Documents folder.
;PersonalPath=

; The program keeps its printers and the places and sizes of its windows below.
)";

} // namespace

void writeDefaultConfiguration(const QString& programFolder, const QString& alias) {
    // The template has one marker, %1, on the AliasName line; a second %1 anywhere in it would be
    // filled with the alias too. The alias goes in as given, and databaseSettings checks it when a
    // station connects. The whole file is replaced, so settings in an existing one, with the
    // printers and window places kept there, do not survive.
    files::replaceText(configurationFile(programFolder), QString(commentedFile).arg(alias));
}
