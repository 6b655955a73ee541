#pragma once

// The e-tax agent's functions as its library exports them: C linkage, texts in CP949 ending in NUL, and a
// text handed back that stays valid until the next call. On Windows they follow the system's convention.
#if defined(_WIN32)
#define JAJE_AGENT_CALL __stdcall
#else
#define JAJE_AGENT_CALL
#endif

namespace jaje::agent {

using Text = const char *;
using SetUserInfo = int(JAJE_AGENT_CALL *)(Text channel, Text compnum, Text userid, Text passwd);
using InitTax = int(JAJE_AGENT_CALL *)(int totalCount);
using GetMessage = Text(JAJE_AGENT_CALL *)();
using AddTax = int(JAJE_AGENT_CALL *)(Text xml, Text acctType, Text acctValue1, Text acctValue2);
using SendTax = int(JAJE_AGENT_CALL *)(Text pubtype, int isFormShow);
using AddRow = int(JAJE_AGENT_CALL *)(Text xml);
// SmSendMail, SmTaxCancel and SmGetTaxStateAll: the queued requests, for the issue type.
using Request = int(JAJE_AGENT_CALL *)(Text pubtype);
using GetOkCount = int(JAJE_AGENT_CALL *)();
using GetTaxValue = Text(JAJE_AGENT_CALL *)(Text serialnum, Text sCompnum, Text rCompnum, Text tagname);
// The readings of an invoice's state.
using Reading = Text(JAJE_AGENT_CALL *)(Text serialnum, Text sCompnum, Text rCompnum);
using EdiSiteOpen = void(JAJE_AGENT_CALL *)(Text channel, Text compnum, Text userid, Text passwd,
                                            Text menuid);
using AutoUpdate = int(JAJE_AGENT_CALL *)(Text channel, Text compnum);
using ViewCert = int(JAJE_AGENT_CALL *)(Text compnum);

// The readings, in the order in which the readout lists them.
constexpr const char *readings[] = {"SmTaxState",           "SmTaxStateDate",    "SmTaxStateMsg",
                                    "SmTaxReadDate",        "SmTaxEmailError",   "SmTaxNtsSendState",
                                    "SmTaxNtsSendStateMsg", "SmTaxNtsSendDate",  "SmTaxNtsReturnDate",
                                    "SmTaxNtsCode",         "SmTaxNtsCloseDate", "SmTaxNtsUpdate"};

} // namespace jaje::agent
