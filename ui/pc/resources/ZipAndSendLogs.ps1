# Collects the program's logs (the folder that holds Description.txt), zips them and uploads the
# archive to the given SFTP account. The password comes from the environment variable
# KELO_SFTP_PASSWORD unless given as a parameter, so it need not stand on a command line.
# Exit codes: 0 uploaded, 101 logs not collected, 102 no logs, 105 no SFTP module,
# 201 no zip component or zip error, 301 SFTP connection or transfer error.
param(
    [Parameter(Mandatory = $true)][string]$SFtpHost,
    [Parameter(Mandatory = $true)][string]$SFtpUser,
    [string]$SFtpPassword = $env:KELO_SFTP_PASSWORD
)

$ErrorActionPreference = 'Stop'
$logFolder = Join-Path $env:LOCALAPPDATA 'Velmora\logs'

if (-not (Get-Module -ListAvailable -Name Posh-SSH)) { exit 105 }
Import-Module Posh-SSH

if (-not (Test-Path -LiteralPath $logFolder)) { exit 102 }
$files = Get-ChildItem -LiteralPath $logFolder -File
if ($files.Count -eq 0) { exit 102 }

$work = Join-Path ([System.IO.Path]::GetTempPath()) ([System.IO.Path]::GetRandomFileName())
try {
    New-Item -ItemType Directory -Path $work | Out-Null
    $files | Copy-Item -Destination $work
} catch { exit 101 }

$archive = Join-Path $work ('logs_' + $env:COMPUTERNAME + '_' + (Get-Date -Format 'yyyyMMdd_HHmmss') + '.zip')
try {
    if (-not (Get-Command Compress-Archive -ErrorAction SilentlyContinue)) { exit 201 }
    Compress-Archive -Path (Join-Path $work '*.*') -DestinationPath $archive
} catch { exit 201 }

try {
    $secure = ConvertTo-SecureString $SFtpPassword -AsPlainText -Force
    $credential = New-Object System.Management.Automation.PSCredential($SFtpUser, $secure)
    $session = New-SFTPSession -ComputerName $SFtpHost -Credential $credential -AcceptKey:$false
    Set-SFTPItem -SessionId $session.SessionId -Path $archive -Destination '/'
    Remove-SFTPSession -SessionId $session.SessionId | Out-Null
} catch { exit 301 } finally {
    Remove-Item -LiteralPath $work -Recurse -Force -ErrorAction SilentlyContinue
}
exit 0
